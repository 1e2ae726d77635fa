#pragma once
// TForm21 "Recherche": the text to find and how to search for it. It refuses an empty text with a
// message and stays open; otherwise it closes accepted and the search commands run the search.

#include "editing/search_fields.h"

namespace kestrava {

class PromptService;

class TForm21 : public SearchFields
{
    Q_OBJECT
public:
    TForm21(PromptService &prompts, QWidget *parent = nullptr);

    // "&Ok" and Enter in the search field.
    void SpeedButton1Click();

private:
    PromptService &m_prompts;
};

} // namespace kestrava
