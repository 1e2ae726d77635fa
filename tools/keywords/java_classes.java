// Prints the public classes and interfaces of the Java SE platform of the running JDK, one
// "access<TAB>module<TAB>package<TAB>name" per line, a member type as "Outer.Inner": the modules java.se requires,
// their unqualified exports only. Run with: java --add-modules java.se java_classes.java
import java.lang.module.ModuleDescriptor;
import java.lang.reflect.Modifier;
import java.net.URI;
import java.nio.file.*;
import java.util.*;
import java.util.stream.*;

public class java_classes {
    // "public", "protected" (a member type only subclasses see, still part of the documented API) or null.
    static String access(Class<?> c) {
        String access = "public";
        for (; c != null; c = c.getEnclosingClass()) {
            if (c.isAnonymousClass() || c.isLocalClass())
                return null;
            int modifiers = c.getModifiers();
            if (Modifier.isProtected(modifiers) && c.getEnclosingClass() != null)
                access = "protected";
            else if (!Modifier.isPublic(modifiers))
                return null;
        }
        return access;
    }

    public static void main(String[] args) throws Exception {
        Module se = ModuleLayer.boot().findModule("java.se").orElseThrow();
        Set<Module> modules = new TreeSet<>(Comparator.comparing(Module::getName));
        Deque<Module> todo = new ArrayDeque<>(List.of(se));
        while (!todo.isEmpty()) {
            Module m = todo.pop();
            if (!modules.add(m)) continue;
            for (ModuleDescriptor.Requires r : m.getDescriptor().requires())
                ModuleLayer.boot().findModule(r.name()).ifPresent(todo::push);
        }
        FileSystem jrt = FileSystems.getFileSystem(URI.create("jrt:/"));
        for (Module m : modules) {
            List<String> packages = m.getDescriptor().exports().stream().filter(e -> !e.isQualified())
                .map(ModuleDescriptor.Exports::source).sorted().collect(Collectors.toList());
            for (String pkg : packages) {
                Path dir = jrt.getPath("modules", m.getName(), pkg.replace('.', '/'));
                if (!Files.isDirectory(dir)) continue;
                List<String> files;
                try (Stream<Path> list = Files.list(dir)) {
                    files = list.map(f -> f.getFileName().toString()).sorted().collect(Collectors.toList());
                }
                for (String file : files) {
                    if (!file.endsWith(".class") || file.startsWith("module-info") || file.startsWith("package-info"))
                        continue;
                    Class<?> c = Class.forName(pkg + "." + file.substring(0, file.length() - 6), false,
                                               ClassLoader.getPlatformClassLoader());
                    String access = access(c);
                    if (access != null)
                        System.out.println(access + "\t" + m.getName() + "\t" + pkg + "\t"
                                           + c.getName().substring(pkg.length() + 1).replace('$', '.'));
                }
            }
        }
    }
}
