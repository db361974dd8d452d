package android.net;

public record Uri(String scheme, String part, String fragment) {
    public static Uri fromParts(String scheme, String part, String fragment) {
        return new Uri(scheme, part, fragment);
    }
}
