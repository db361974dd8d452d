package journal;

/** What the stand-in classes have been asked to do, a line each. */
public final class Journal {
    private static final StringBuilder lines = new StringBuilder();

    public static void add(String line) {
        lines.append(line).append('\n');
    }

    public static byte[] read() {
        return lines.toString().getBytes(java.nio.charset.StandardCharsets.UTF_8);
    }
}
