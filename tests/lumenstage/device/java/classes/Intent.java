package android.content;

import android.net.Uri;

public class Intent {
    private String description;

    public Intent(String action, Uri address) {
        description = action + " " + address;
    }

    public Intent addCategory(String category) {
        description += " " + category;
        return this;
    }

    public Intent setFlags(int flags) {
        description += " 0x" + Integer.toHexString(flags);
        return this;
    }

    @Override
    public String toString() {
        return description;
    }
}
