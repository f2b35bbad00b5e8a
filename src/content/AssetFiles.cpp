/*
 * Decides whether a name from the content may be used as a file name and, when m_checkFiles is on,
 * whether its file exists. The three Require methods first pass the name through
 * ContentNameProblem, so no path is built from a name it rejects. A failure leaves through Fault
 * with the JSON path of the field.
 */
#include "content/AssetFiles.h"

#include "content/ContentFault.h"
#include "engine/core/Files.h"

std::string ContentNameProblem(const std::string& name) {
    if (name.empty()) return "the name is empty";
    if (name.front() == '/') return "\"" + name + "\" is an absolute path";
    for (char ch : name) {
        if (ch == '\\') return "\"" + name + "\" has a backslash; use /";
        // The cast keeps bytes from 0x80 up, as in accented UTF-8 letters, from turning negative
        // where char is signed and being taken for control characters.
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f)
            return "the name has a control character";
        if (ch == ':') return "\"" + name + "\" has a ':'";
    }
    size_t start = 0;
    // The test includes the end of the name so that a trailing slash is caught: "blocks/" has a
    // last part starting at 7, its length, and that part is empty.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part.empty()) return "\"" + name + "\" has an empty path part";
        if (part == "..") return "\"" + name + "\" leaves the assets folder (\"..\")";
        if (part == ".") return "\"" + name + "\" has a \".\" path part";
        start = end + 1;
    }
    return {};
}

void AssetFiles::RequireSprite(const std::string& name, const std::string& path,
                               bool mayBeEmpty) const {
    // Handled before the name check, which would reject an empty name even where the field may be
    // left blank.
    if (name.empty()) {
        if (mayBeEmpty) return;
        Fault(path, "a picture is required here");
    }
    if (auto problem = ContentNameProblem(name); !problem.empty()) Fault(path, problem);
    if (m_checkFiles && !eng::FileExists(m_dir + "/sprites/" + name + ".png"))
        Fault(path, "no picture sprites/" + name + ".png in the assets folder");
}

void AssetFiles::RequireSound(const std::string& name, const std::string& path) const {
    if (auto problem = ContentNameProblem(name); !problem.empty()) Fault(path, problem);
    // Either place is enough; the fault comes only when both files are absent.
    if (m_checkFiles && !eng::FileExists(m_dir + "/sounds/" + name + ".wav") &&
        !eng::FileExists(m_dir + "/music/" + name + ".ogg"))
        Fault(path, "no sound sounds/" + name + ".wav or music/" + name + ".ogg in the assets folder");
}

void AssetFiles::RequireMusic(const std::string& name, const std::string& path) const {
    if (auto problem = ContentNameProblem(name); !problem.empty()) Fault(path, problem);
    if (m_checkFiles && !eng::FileExists(m_dir + "/music/" + name + ".ogg"))
        Fault(path, "no music music/" + name + ".ogg in the assets folder");
}
