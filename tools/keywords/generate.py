#!/usr/bin/env python3
"""Writes the keyword lists of the "Objets" panel into resources/keywords/.

Run once, from anywhere, after installing the language tools it reads (php-cli with the extensions
php8.2-mbstring, -gd, -zip, -mysql, -curl, -xml; a JDK 17; perl; python3). The generated files are kept
in the repository; the program never runs this.

Where a language's own reflection is installed, the vocabulary comes from it:
  php.txt     PHP's reflection of its built-in functions (get_extension_funcs, ReflectionFunction)
  java.txt    the JDK's own module image (java_classes.java beside this script)
  perl.txt    Perl's Pod::Functions (the built-in functions) and English.pm (the special variables)
  python.txt  Python's keyword and builtins modules
The other lists (ASP/VBScript, CFML, CSS, HTML, SQL, SSI, the JavaScript tree) are written below from
the languages' published references. Every list has a fixed size; where a source holds more, the
entries are ranked from the most to the least used and the list is cut, as each function says.

Each list file holds one entry per line (UTF-8, LF). javascript.txt is a tree: one node per line,
indented by one tab per level.
"""

import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "resources", "keywords")

SIZES = {"asp": 757, "cfml": 76, "css": 121, "html": 102, "java": 3764, "perl": 268, "php": 1388,
         "python": 94, "sql": 153, "ssi": 35, "vbscript": 109}


def listbox_order(entries):
    """The order of a sorted list box: alphabetical, case, hyphens and apostrophes ignored."""
    return sorted(entries, key=lambda e: (e.lower().replace("-", "").replace("'", ""), e))


def take(tiers, size, what):
    """The first `size` distinct entries of the tiers, most used tier first."""
    chosen, seen = [], set()
    for tier in tiers:
        for entry in tier:
            if entry not in seen:
                seen.add(entry)
                chosen.append(entry)
    if len(chosen) < size:
        sys.exit(f"{what}: only {len(chosen)} entries for {size}")
    return chosen[:size]


# ---------------------------------------------------------------- PHP

# Extensions in the order web pages use them; the functions of the first ones are all kept, the list is
# cut inside the first extension that does not fit whole (alphabetically there), the rest are left out.
PHP_EXTENSIONS = [
    "Core", "standard", "date", "pcre", "mysqli", "session", "json", "mbstring", "ctype", "filter", "hash",
    "gd", "curl", "zip", "zlib", "xml", "SimpleXML", "dom", "xmlwriter", "libxml", "iconv", "gettext",
    "calendar", "exif", "fileinfo", "ftp", "openssl", "SPL", "PDO", "random", "sockets", "tokenizer",
    "Zend OPcache", "readline", "posix", "shmop", "sysvmsg", "sysvsem", "sysvshm", "pcntl", "sodium",
]

PHP_REFLECT = r'''
$out = [];
foreach (get_loaded_extensions() as $ext) {
    $names = get_extension_funcs($ext) ?: [];
    sort($names);
    foreach ($names as $name) {
        $f = new ReflectionFunction($name);
        $required = []; $optional = [];
        foreach ($f->getParameters() as $p) {
            $text = ($p->hasType() ? $p->getType() . ' ' : '') . ($p->isVariadic() ? '...' : '') . $p->getName();
            if ($p->isOptional()) $optional[] = $text; else $required[] = $text;
        }
        $out[$ext][] = [$name, $required, $optional];
    }
}
echo json_encode($out);
'''


def php_signature(name, required, optional):
    """"substr (string string, int offset [, ?int length])", in the manual's old bracket style."""
    text = ", ".join(required)
    tail = ""
    for i, param in enumerate(reversed(optional)):
        first = i == len(optional) - 1 and not required
        tail = ("[" if first else " [, ") + param + tail + "]"
    if not required and optional:
        tail = tail.lstrip()
    return f"{name} ({text}{tail})"


def php():
    found = json.loads(subprocess.run(["php", "-r", PHP_REFLECT], check=True, capture_output=True,
                                      text=True).stdout)
    missing = [e for e in PHP_EXTENSIONS if e not in found and e not in ("PDO", "SPL")]
    if missing:
        sys.exit(f"php: extensions not installed: {missing}")
    entries = []
    for ext in PHP_EXTENSIONS:
        entries += [php_signature(*f) for f in found.get(ext, [])]
    entries = take([entries], SIZES["php"], "php")
    return listbox_order(entries)


# ---------------------------------------------------------------- Java

def java():
    # Every public top-level type of Java SE first, then public member types ("Map.Entry"), then the
    # protected member types subclasses use, in module order, until the size is reached.
    lines = subprocess.run(["java", "--add-modules", "java.se", os.path.join(HERE, "java_classes.java")],
                           check=True, capture_output=True, text=True).stdout.splitlines()
    rows = [line.split("\t") for line in lines]
    top = [name for access, _, _, name in rows if "." not in name]
    members = [name for access, _, _, name in rows if "." in name and access == "public"]
    protected = [name for access, _, _, name in rows if "." in name and access == "protected"]
    return listbox_order(take([top, members, protected], SIZES["java"], "java"))


# ---------------------------------------------------------------- Perl

def perl():
    functions = subprocess.run(
        ["perl", "-MPod::Functions", "-e", "print qq{$_\\n} for sort keys %Type"],
        check=True, capture_output=True, text=True).stdout.split()
    # Quote-like operators and the file tests are operators, not functions to insert.
    functions = [f for f in functions if "/" not in f and f != "-X"]
    variables = subprocess.run(
        ["perl", "-e", "require English; print qq{$_\\n} for @English::COMPLETE_EXPORT"],
        check=True, capture_output=True, text=True).stdout.split()
    variables = [("$" + v[1:]) if v.startswith("*") else v for v in variables]
    # The short aliases that English adds beside a long name ($NR for $INPUT_LINE_NUMBER, ...) go first
    # when the list must be cut; the long names stay.
    short = {"$NR", "$RS", "$OFS", "$ORS", "$SUBSEP", "$ERRNO", "$PID", "$UID", "$EUID", "$GID", "$EGID"}
    keywords = ["if", "elsif", "else", "unless", "until", "while", "for", "foreach"]  # perlsyn
    long_names = [v for v in variables if v not in short]
    return listbox_order(take([functions, long_names, keywords, sorted(short)], SIZES["perl"], "perl"))


# ---------------------------------------------------------------- Python

PYTHON_BUILTINS_BY_USE = [
    "print", "len", "range", "str", "int", "list", "dict", "open", "isinstance", "enumerate", "float", "set",
    "tuple", "zip", "sorted", "type", "super", "min", "max", "sum", "abs", "input", "map", "filter",
    "getattr", "setattr", "hasattr", "repr", "round", "bool", "object", "any", "all", "iter", "next",
    "reversed", "format", "ord", "chr", "property", "staticmethod", "classmethod", "hex",
    "bytes", "divmod", "pow", "id", "hash", "callable", "dir", "vars", "globals", "locals", "eval", "exec",
]
PYTHON_SPECIAL_BY_USE = [
    "__init__", "__name__", "__main__", "__str__", "__repr__", "__len__", "__eq__", "__iter__", "__next__",
    "__getitem__", "__setitem__", "__contains__", "__call__", "__enter__", "__exit__", "__add__", "__abs__",
    "__hash__", "__lt__", "__del__", "__doc__", "__file__",
]


def python():
    out = subprocess.run(["python3", "-c", "import keyword, builtins, json; "
                          "print(json.dumps([keyword.kwlist, dir(builtins)]))"],
                         check=True, capture_output=True, text=True).stdout
    keywords, builtins = json.loads(out)
    unknown = [b for b in PYTHON_BUILTINS_BY_USE if b not in builtins]
    if unknown:
        sys.exit(f"python: not built-ins: {unknown}")
    # Every keyword, then the built-ins and the special names most used, alternately by rank.
    ranked = []
    for i in range(max(len(PYTHON_BUILTINS_BY_USE), len(PYTHON_SPECIAL_BY_USE))):
        ranked += PYTHON_BUILTINS_BY_USE[i:i + 1] + PYTHON_SPECIAL_BY_USE[i:i + 1]
    return listbox_order(take([keywords, ranked], SIZES["python"], "python"))


# ---------------------------------------------------------------- HTML

HTML_PAIRED = """A ABBR ACRONYM ADDRESS APPLET B BDO BIG BLOCKQUOTE BODY BUTTON CAPTION CENTER CITE CODE COLGROUP
DD DEL DFN DIR DIV DL DT EM FIELDSET FONT FORM FRAMESET H1 H2 H3 H4 H5 H6 HEAD HTML I IFRAME INS KBD LABEL
LEGEND LI MAP MENU NOFRAMES NOSCRIPT OBJECT OL OPTGROUP OPTION P PRE Q S SAMP SCRIPT SELECT SMALL SPAN STRIKE
STRONG STYLE SUB SUP TABLE TBODY TD TEXTAREA TFOOT TH THEAD TITLE TR TT U UL VAR
BLINK LISTING MARQUEE NOBR NOEMBED""".split()  # HTML 4.01, then the browsers' own elements
HTML_EMPTY = """AREA BASE BASEFONT BR COL FRAME HR IMG INPUT ISINDEX LINK META PARAM
BGSOUND EMBED SPACER WBR XMP PLAINTEXT""".split()


def html():
    entries = [f"<{t}></{t}>" for t in HTML_PAIRED] + [f"<{t}>" for t in HTML_EMPTY]
    return listbox_order(take([entries], SIZES["html"], "html"))


# ---------------------------------------------------------------- CFML

CFML_PAIRED = """cfcase cfcatch cfdefaultcase cfform cfgrid cfif cflock cfloop cfmail cfoutput cfquery cfscript
cfselect cfsilent cfstoredproc cfswitch cftable cftransaction cftree cftry""".split()
CFML_SINGLE = """cfabort cfapplet cfapplication cfassociate cfauthenticate cfbreak cfcache cfcol cfcollection
cfcontent cfcookie cfdirectory cfelse cfelseif cferror cfexecute cfexit cffile cfflush cfftp cfgridcolumn
cfgridrow cfgridupdate cfheader cfhtmlhead cfhttp cfhttpparam cfimpersonate cfinclude cfindex cfinput
cfinsert cfldap cflocation cfmailparam cfmodule cfobject cfparam cfpop cfprocparam cfprocresult
cfqueryparam cfregistry cfreport cfrethrow cfschedule cfsearch cfservlet cfservletparam cfset cfsetting
cfslider cftextinput cfthrow cftreeitem cfupdate cfwddx cfx_cybercash""".split()


def cfml():
    rare = ["cfimpersonate", "cfservletparam"]  # the least used tags go first when the list is cut
    entries = [f"<{t}></{t}>" for t in CFML_PAIRED] + [f"<{t}>" for t in CFML_SINGLE if t not in rare]
    return listbox_order(take([entries, [f"<{t}>" for t in rare]], SIZES["cfml"], "cfml"))


# ---------------------------------------------------------------- CSS

CSS2 = """azimuth background background-attachment background-color background-image background-position
background-repeat border border-collapse border-color border-spacing border-style border-top border-right
border-bottom border-left border-top-color border-right-color border-bottom-color border-left-color
border-top-style border-right-style border-bottom-style border-left-style border-top-width
border-right-width border-bottom-width border-left-width border-width bottom caption-side clear clip color
content counter-increment counter-reset cue cue-after cue-before cursor direction display elevation
empty-cells float font font-family font-size font-size-adjust font-stretch font-style font-variant
font-weight height left letter-spacing line-height list-style list-style-image list-style-position
list-style-type margin margin-top margin-right margin-bottom margin-left marker-offset marks max-height
max-width min-height min-width orphans outline outline-color outline-style outline-width overflow padding
padding-top padding-right padding-bottom padding-left page page-break-after page-break-before
page-break-inside pause pause-after pause-before pitch pitch-range play-during position quotes richness
right size speak speak-header speak-numeral speak-punctuation speech-rate stress table-layout text-align
text-decoration text-indent text-shadow text-transform top unicode-bidi vertical-align visibility
voice-family volume white-space widows width word-spacing z-index""".split()  # CSS level 2
CSS_LATER = """opacity box-sizing border-radius box-shadow""".split()  # then the most used later ones


def css():
    # "marker-offset" left CSS at level 2.1 without a browser ever supporting it: it goes first.
    level2 = [p + ":" for p in CSS2 if p != "marker-offset"]
    return listbox_order(take([level2, [p + ":" for p in CSS_LATER], ["marker-offset:"]], SIZES["css"], "css"))


# ---------------------------------------------------------------- SQL

SQL = """SELECT FROM WHERE AND OR NOT IN IS NULL LIKE BETWEEN AS ON JOIN INNER LEFT RIGHT FULL OUTER CROSS
NATURAL USING GROUP BY HAVING ORDER ASC DESC DISTINCT ALL ANY SOME EXISTS UNION INTERSECT EXCEPT INSERT INTO
VALUES UPDATE SET DELETE CREATE TABLE DROP ALTER ADD COLUMN INDEX UNIQUE PRIMARY KEY FOREIGN REFERENCES
CONSTRAINT CHECK DEFAULT VIEW DATABASE SCHEMA GRANT REVOKE TO PRIVILEGES COMMIT ROLLBACK WORK TRANSACTION
BEGIN END CASE WHEN THEN ELSE COUNT SUM AVG MIN MAX CAST CONVERT COALESCE NULLIF UPPER LOWER TRIM SUBSTRING
POSITION CHAR VARCHAR CHARACTER VARYING INTEGER INT SMALLINT NUMERIC DECIMAL FLOAT REAL DOUBLE PRECISION DATE
TIME TIMESTAMP INTERVAL YEAR MONTH DAY HOUR MINUTE SECOND CURRENT_DATE CURRENT_TIME CURRENT_TIMESTAMP
CURRENT_USER USER TRUE FALSE CASCADE RESTRICT PROCEDURE FUNCTION TRIGGER BEFORE AFTER FOR EACH ROW EXECUTE
RETURNS RETURN DECLARE CURSOR FETCH OPEN CLOSE OF ONLY READ WRITE DOMAIN TEMPORARY LOCAL GLOBAL COLLATE
ESCAPE PARTIAL MATCH SAVEPOINT RELEASE LIMIT TOP IDENTITY AUTO_INCREMENT ACTIVE INACTIVE SHOW DESCRIBE
TRUNCATE RENAME MODIFY BLOB TEXT BOOLEAN NEXT PRIOR FIRST LAST ABSOLUTE RELATIVE SCROLL ISOLATION LEVEL
COMMITTED UNCOMMITTED REPEATABLE SERIALIZABLE""".split()  # SQL-92 and the common dialect words, by use


def sql():
    return listbox_order(take([SQL], SIZES["sql"], "sql"))


# ---------------------------------------------------------------- SSI

SSI_VARIABLES = """AUTH_TYPE CONTENT_LENGTH CONTENT_TYPE DATE_GMT DATE_LOCAL DOCUMENT_NAME DOCUMENT_URI
GATEWAY_INTERFACE HTTP_ACCEPT HTTP_ACCEPT_LANGUAGE HTTP_COOKIE HTTP_HOST HTTP_REFERER HTTP_USER_AGENT
LAST_MODIFIED PATH_INFO PATH_TRANSLATED QUERY_STRING QUERY_STRING_UNESCAPED REMOTE_ADDR REMOTE_HOST
REMOTE_USER REQUEST_METHOD SCRIPT_NAME SERVER_NAME SERVER_PORT SERVER_PROTOCOL SERVER_SOFTWARE
DOCUMENT_ROOT HTTP_ACCEPT_ENCODING HTTP_CONNECTION""".split()  # CGI 1.1 and the SSI variables, by use
SSI_DIRECTIVES = ['<!--#break -->', '<!--#exec cgi="" -->', '<!--#goto="" -->', '<!--#include file="" -->',
                  '<!--#label="" -->']


def ssi():
    # Stored order: the 30 variables alphabetically, then the directives; insertion counts on the split.
    variables = sorted(take([SSI_VARIABLES], 30, "ssi"))
    return variables + SSI_DIRECTIVES


# ---------------------------------------------------------------- VBScript (and ASP)

VBS_FUNCTIONS = """Abs Array Asc Atn CBool CByte CCur CDate CDbl Chr CInt CLng Cos CreateObject CSng CStr Date
DateAdd DateDiff DatePart DateSerial DateValue Day Escape Eval Exp Filter Fix FormatCurrency FormatDateTime
FormatNumber FormatPercent GetLocale GetObject GetRef Hex Hour InputBox InStr InStrRev Int IsArray IsDate
IsEmpty IsNull IsNumeric IsObject Join LBound LCase Left Len LoadPicture Log LTrim Mid Minute Month MonthName
MsgBox Now Oct Replace RGB Right Rnd Round RTrim ScriptEngine ScriptEngineBuildVersion
ScriptEngineMajorVersion ScriptEngineMinorVersion Second SetLocale Sgn Sin Space Split Sqr StrComp String
StrReverse Tan Time Timer TimeSerial TimeValue Trim TypeName UBound UCase Unescape VarType Weekday
WeekdayName Year""".split()
VBS_STATEMENTS = """Call Class Const Dim Do Loop Erase Execute ExecuteGlobal Exit For Each Next Function If
Then Else ElseIf On Error Option Explicit Private Property Public Randomize ReDim Preserve Rem Select Case
Set Sub While Wend With""".split()
VBS_OPERATORS = "And Or Not Xor Mod Is Eqv Imp".split()
VBS_WORDS = """Empty Nothing Null True False Until To Step End Default New Stop Me ByVal ByRef Get Let GoTo
In""".split()


def vbscript():
    # Functions, then operators, then statements: a few rarely used functions and statements are cut.
    rare = {"LoadPicture", "ScriptEngineBuildVersion", "ScriptEngineMajorVersion", "ScriptEngineMinorVersion",
            "GetLocale", "SetLocale", "Eqv", "Imp", "ExecuteGlobal", "Erase", "Randomize", "Rem", "Preserve",
            "GetRef", "Escape", "Unescape", "Atn"}
    tiers = [[e for e in tier if e not in rare] for tier in (VBS_FUNCTIONS, VBS_OPERATORS, VBS_STATEMENTS)]
    return listbox_order(take(tiers + [sorted(rare)], SIZES["vbscript"], "vbscript"))


ASP_OBJECTS = """Application Session Request Response Server ObjectContext ASPError Err RegExp Dictionary
FileSystemObject TextStream Drive Folder File Connection Command Recordset Field Fields Parameter
Parameters Errors Property Properties""".split()
ASP_MEMBERS = """Contents StaticObjects Lock Unlock Remove RemoveAll Abandon CodePage LCID SessionID Timeout
OnStart OnEnd ClientCertificate Cookies Form QueryString ServerVariables TotalBytes BinaryRead Buffer
CacheControl Charset ContentType Expires ExpiresAbsolute IsClientConnected PICS Status AddHeader AppendToLog
BinaryWrite Clear End Flush Redirect Write ScriptTimeout CreateObject Execute GetLastError HTMLEncode MapPath
Transfer URLEncode SetAbort SetComplete OnTransactionAbort OnTransactionCommit ASPCode ASPDescription
Category Column Description File Line Number Source Domain Path Secure HasKeys Count Item Key""".split()
VBS_OBJECT_MEMBERS = """Raise HelpContext HelpFile Global IgnoreCase Pattern Replace Test FirstIndex Length
Value SubMatches Add Exists Items Keys CompareMode BuildPath CopyFile CopyFolder CreateFolder CreateTextFile
DeleteFile DeleteFolder DriveExists FileExists FolderExists GetAbsolutePathName GetBaseName GetDrive
GetDriveName GetExtensionName GetFile GetFileName GetFolder GetParentFolderName GetSpecialFolder GetTempName
MoveFile MoveFolder OpenTextFile Drives AvailableSpace DriveLetter DriveType FileSystem FreeSpace IsReady
RootFolder SerialNumber ShareName TotalSize VolumeName Attributes DateCreated DateLastAccessed
DateLastModified Files IsRootFolder Name ParentFolder ShortName ShortPath Size SubFolders Type Copy Delete
Move OpenAsTextStream AtEndOfLine AtEndOfStream Close Read ReadAll ReadLine Skip SkipLine WriteBlankLines
WriteLine""".split()
VBS_CONSTANTS = """vbBlack vbRed vbGreen vbYellow vbBlue vbMagenta vbCyan vbWhite vbBinaryCompare
vbTextCompare vbDatabaseCompare vbSunday vbMonday vbTuesday vbWednesday vbThursday vbFriday vbSaturday
vbUseSystemDayOfWeek vbFirstJan1 vbFirstFourDays vbFirstFullWeek vbGeneralDate vbLongDate vbShortDate
vbLongTime vbShortTime vbOKOnly vbOKCancel vbAbortRetryIgnore vbYesNoCancel vbYesNo vbRetryCancel
vbCritical vbQuestion vbExclamation vbInformation vbDefaultButton1 vbDefaultButton2 vbDefaultButton3
vbDefaultButton4 vbApplicationModal vbSystemModal vbOK vbCancel vbAbort vbRetry vbIgnore vbYes vbNo vbCr
vbCrLf vbFormFeed vbLf vbNewLine vbNullChar vbNullString vbTab vbVerticalTab vbUseDefault vbTrue vbFalse
vbEmpty vbNull vbInteger vbLong vbSingle vbDouble vbCurrency vbDate vbString vbObject vbError vbBoolean
vbVariant vbDataObject vbDecimal vbByte vbArray vbObjectError""".split()
FSO_CONSTANTS = """ForReading ForWriting ForAppending TristateTrue TristateFalse TristateUseDefault Normal
ReadOnly Hidden System Volume Directory Archive Alias Compressed Unknown Removable Fixed Network CDRom
RamDisk WindowsFolder SystemFolder TemporaryFolder""".split()
ADO_MEMBERS = """Open BeginTrans CommitTrans RollbackTrans Cancel OpenSchema AddNew Update UpdateBatch
CancelUpdate CancelBatch MoveFirst MoveLast MoveNext MovePrevious Requery Resync Find Filter Sort GetRows
GetString NextRecordset Save Seek Supports Clone CreateParameter AppendChunk GetChunk Append Refresh
ConnectionString ConnectionTimeout CommandTimeout CommandText CommandType ActiveConnection CursorLocation
CursorType LockType BOF EOF RecordCount AbsolutePosition AbsolutePage PageSize PageCount CacheSize
MaxRecords Bookmark EditMode State OriginalValue UnderlyingValue ActualSize DefinedSize NumericScale
Precision Direction Prepared Provider DefaultDatabase IsolationLevel Mode Version NativeError SQLState
MarshalOptions DataMember DataSource Index ActiveCommand Attributes Optimize""".split()
ADO_CONSTANTS = """adOpenForwardOnly adOpenKeyset adOpenDynamic adOpenStatic adOpenUnspecified
adLockReadOnly adLockPessimistic adLockOptimistic adLockBatchOptimistic adLockUnspecified adCmdText
adCmdTable adCmdStoredProc adCmdUnknown adCmdFile adCmdTableDirect adCmdUnspecified adUseClient adUseServer
adUseNone adExecuteNoRecords adAsyncExecute adAsyncFetch adAsyncFetchNonBlocking adAffectCurrent
adAffectGroup adAffectAll adAffectAllChapters adBigInt adBinary adBoolean adBSTR adChapter adChar adCurrency
adDate adDBDate adDBTime adDBTimeStamp adDecimal adDouble adEmpty adError adFileTime adGUID adIDispatch
adInteger adIUnknown adLongVarBinary adLongVarChar adLongVarWChar adNumeric adPropVariant adSingle
adSmallInt adTinyInt adUnsignedBigInt adUnsignedInt adUnsignedSmallInt adUnsignedTinyInt adUserDefined
adVarBinary adVarChar adVariant adVarNumeric adVarWChar adWChar adParamInput adParamOutput
adParamInputOutput adParamReturnValue adParamUnknown adParamSigned adParamNullable adParamLong adStateClosed
adStateOpen adStateConnecting adStateExecuting adStateFetching adEditNone adEditInProgress adEditAdd
adEditDelete adFilterNone adFilterPendingRecords adFilterAffectedRecords adFilterFetchedRecords
adFilterConflictingRecords adSearchForward adSearchBackward adBookmarkCurrent adBookmarkFirst
adBookmarkLast adPosBOF adPosEOF adPosUnknown adModeRead adModeWrite adModeReadWrite adModeShareDenyNone
adModeShareDenyRead adModeShareDenyWrite adModeShareExclusive adModeUnknown adXactReadCommitted
adXactReadUncommitted adXactRepeatableRead adXactSerializable adXactChaos adXactBrowse adXactCursorStability
adXactIsolated adXactUnspecified adPersistXML adPersistADTG adClipString adRecNew adRecModified adRecDeleted
adRecUnmodified adRecOK adRecInvalid adRecMultipleChanges adRecPendingChanges adRecCanceled
adRecCantRelease adRecConcurrencyViolation adRecIntegrityViolation adRecMaxChangesExceeded
adRecObjectOpen adRecOutOfMemory adRecPermissionDenied adRecSchemaViolation adRecDBDeleted
adFldMayDefer adFldUpdatable adFldUnknownUpdatable adFldFixed adFldIsNullable adFldMayBeNull adFldLong
adFldRowID adFldRowVersion adFldCacheDeferred adFldKeyColumn adResyncAllValues adResyncUnderlyingValues
adMarshalAll adMarshalModifiedOnly adGetRowsRest adCriteriaKey adCriteriaAllCols adCriteriaUpdCols
adCriteriaTimeStamp adSchemaTables adSchemaColumns adSchemaProcedures adSchemaIndexes adSchemaPrimaryKeys
adSchemaForeignKeys adSchemaViews adSchemaCatalogs adSchemaSchemas adSchemaProviderTypes adAddNew adApproxPosition
adBookmark adDelete adFind adHoldRecords adIndex adMovePrevious adNotify adResync adSeek adUpdate
adUpdateBatch adSeekFirstEQ adSeekLastEQ adSeekAfterEQ adSeekAfter adSeekBeforeEQ adSeekBefore
adPromptAlways adPromptComplete adPromptCompleteRequired adPromptNever adConnectUnspecified adAsyncConnect
adStatusOK adStatusErrorsOccurred adStatusCantDeny adStatusCancel adStatusUnwantedEvent adRsnAddNew
adRsnDelete adRsnUpdate adRsnUndoUpdate adRsnUndoAddNew adRsnUndoDelete adRsnRequery adRsnResynch adRsnClose
adRsnMove adRsnFirstChange adRsnMoveFirst adRsnMoveNext adRsnMovePrevious adRsnMoveLast adCompareLessThan
adCompareEqual adCompareGreaterThan adCompareNotEqual adCompareNotComparable adFilterPredicate
adStringXML adStringHTML adPropNotSupported adPropRequired adPropOptional adPropRead adPropWrite
adErrBoundToCommand adErrDataConversion adErrFeatureNotAvailable adErrIllegalOperation adErrInTransaction
adErrInvalidArgument adErrInvalidConnection adErrInvalidParamInfo adErrItemNotFound adErrNoCurrentRecord
adErrObjectClosed adErrObjectInCollection adErrObjectNotSet adErrObjectOpen adErrProviderNotFound
adErrUnsafeOperation""".split()
ADO_STREAM = """Record Stream LoadFromFile SaveToFile ReadText WriteText Position EOS LineSeparator SetEOS CopyTo
Charset adSaveCreateOverWrite adSaveCreateNotExist adTypeBinary adTypeText adReadAll adReadLine adWriteChar
adWriteLine adCR adCRLF adLF""".split()


def asp():
    # Stored in the code-point order the original list kept (capitals before small letters).
    tiers = [ASP_OBJECTS, ASP_MEMBERS, VBS_FUNCTIONS, VBS_STATEMENTS, VBS_OPERATORS, VBS_WORDS, VBS_CONSTANTS,
             VBS_OBJECT_MEMBERS, FSO_CONSTANTS, ADO_MEMBERS, ADO_STREAM, ADO_CONSTANTS]
    return sorted(take(tiers, SIZES["asp"], "asp"))


# ---------------------------------------------------------------- JavaScript tree

def leaves(prefix, names):
    return [prefix + n for n in names]


JS_TREE = [
    ("Window", [
        *leaves("window.", ['alert("")', 'confirm("")', 'prompt("", "")', 'open("")', 'close()', 'focus()',
                            'blur()', 'print()', 'moveBy(0, 0)', 'moveTo(0, 0)', 'resizeBy(0, 0)',
                            'resizeTo(0, 0)', 'scrollBy(0, 0)', 'scrollTo(0, 0)', 'setTimeout("", 1000)',
                            'clearTimeout()', 'setInterval("", 1000)', 'clearInterval()', 'status']),
        ("History", leaves("history.", ["back()", "forward()", "go(-1)", "length"])),
        ("Location", leaves("window.location.", ["href", 'replace("")', "reload()", "hash", "host", "hostname",
                                                 "pathname", "port", "protocol", "search"])),
        ("Document", [
            *leaves("document.", ['write("")', 'writeln("")', "open()", "close()", 'getElementById("")',
                                  'getElementsByName("")', 'getElementsByTagName("")', 'createElement("")',
                                  "title", "URL", "referrer", "domain", "cookie", "lastModified", "bgColor",
                                  "fgColor", "linkColor", "alinkColor", "vlinkColor"]),
            ("Form", leaves("document.form.", ["submit()", "reset()", "action", "method", "target", "elements",
                                               "length", "name"])),
            ("Image", ["document.images.length"] + leaves("document.image.", [
                "name", "src", "alt", "width", "height", "border", "hspace", "vspace", "complete"])),
            ("Link", ["document.links.length"] + leaves("document.link.", [
                "href", "host", "hostname", "pathname", "port", "protocol", "search", "target"])),
        ]),
        ("Frame", ["window.frames.length", "window.frames[0]", 'parent.frames[""]', "parent.location.href",
                   "top.location.href", "window.parent", "window.top", "window.self", "window.opener",
                   "window.name"]),
        ("Screen", leaves("screen.", ["width", "height", "availWidth", "availHeight"])),
    ]),
    ("Navigator", [
        *leaves("navigator.", ["appName", "appVersion", "appCodeName", "userAgent", "platform", "language",
                               "javaEnabled()"]),
        ("Plugins", leaves("navigator.plugins", [".length", "[0].name", "[0].filename", "[0].description"])),
    ]),
    ("Date.Time", ["new Date()"] + [f + "()" for f in [
        "getDate", "getDay", "getFullYear", "getHours", "getMilliseconds", "getMinutes", "getMonth",
        "getSeconds", "getTime", "getTimezoneOffset", "setDate", "setFullYear", "setHours", "setMilliseconds",
        "setMinutes",
        "setMonth", "setSeconds", "setTime", "toUTCString", "toLocaleString"]]),
    ("Math", leaves("Math.", ["E", "LN2", "LN10", "LOG2E", "LOG10E", "PI", "SQRT1_2", "SQRT2"]) +
     leaves("Math.", [f + "()" for f in ["abs", "acos", "asin", "atan", "ceil", "cos", "exp", "floor", "log",
                                         "max", "min", "pow", "random", "round", "sin", "sqrt", "tan"]])),
    ("String", ["length"] + [f + "()" for f in [
        "charAt", "charCodeAt", "concat", "indexOf", "lastIndexOf", "match", "replace", "search", "slice",
        "split", "substr", "substring", "toLowerCase", "toUpperCase", "String.fromCharCode", "big", "bold",
        "fixed", "italics"]] + ['anchor("")', 'link("")']),
    ("Mot clé", ["break", "continue", "do", "else", "for", "function", "if", "in", "new", "return", "this",
                 "var", "while"]),
    ("Evenement", [e + '=""' for e in [
        "onAbort", "onBlur", "onChange", "onClick", "onDblClick", "onError", "onFocus", "onKeyDown",
        "onKeyPress", "onKeyUp", "onLoad", "onMouseDown", "onMouseMove", "onMouseOut", "onMouseOver",
        "onMouseUp", "onReset", "onResize", "onSelect", "onSubmit", "onUnload", "onContextMenu", "onScroll",
        "onBeforeUnload", "onCopy", "onCut", "onPaste", "onDrag", "onDragStart", "onDragEnd", "onDragEnter",
        "onDragLeave", "onDragOver", "onDrop"]]),
]


def javascript():
    lines = []

    def walk(nodes, depth):
        for node in nodes:
            if isinstance(node, tuple):
                lines.append("\t" * depth + node[0])
                walk(node[1], depth + 1)
            else:
                lines.append("\t" * depth + node)

    walk(JS_TREE, 0)
    if len(lines) != 235:
        sys.exit(f"javascript: {len(lines)} nodes")
    return lines


def main():
    os.makedirs(OUT, exist_ok=True)
    lists = {"asp": asp, "cfml": cfml, "css": css, "html": html, "java": java, "perl": perl, "php": php,
             "python": python, "sql": sql, "ssi": ssi, "vbscript": vbscript, "javascript": javascript}
    for name, build in lists.items():
        entries = build()
        if name in SIZES and len(entries) != SIZES[name]:
            sys.exit(f"{name}: {len(entries)} entries, {SIZES[name]} wanted")
        if name != "javascript" and len(set(entries)) != len(entries):
            sys.exit(f"{name}: duplicate entries")
        with open(os.path.join(OUT, name + ".txt"), "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(entries) + "\n")
        print(f"{name}: {len(entries)}  {entries[0]} ... {entries[-1]}")


if __name__ == "__main__":
    main()
