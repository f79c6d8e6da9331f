// Assembles the shipped lang.xml from the per-area text files under common/lang/.
// Every input has the language file's own format; packages are matched by their "id",
// the first text given for a key wins and later duplicates are reported and dropped.
#include "AtomicFile.h"

#include <tinyxml.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

// Holds one language while the inputs are merged. The items are copies in order of arrival, since
// each input document is gone after its turn; keys holds their IDs to detect duplicates.
struct Package {
    std::string id;
    std::string name;
    std::vector<TiXmlElement> items;
    std::set<std::string> keys;
};

// Gives "" for a missing element as well as for one without text, so callers cannot tell the two
// apart.
static std::string childText(const TiXmlElement* item, const char* tag)
{
    const TiXmlElement* e = item->FirstChildElement(tag);
    return e && e->GetText() ? e->GetText() : "";
}

int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    if (argc < 3) {
        std::fprintf(stderr, "usage: langmerge OUT.xml IN.xml...\n");
        return 2;
    }
    std::vector<Package> packages;
    // Maps an id to an index, not a pointer, because packages may move its elements when it grows.
    std::map<std::string, size_t> byId;
    for (int i = 2; i < argc; ++i) {
        TiXmlDocument doc(argv[i]);
        if (!doc.LoadFile(TIXML_ENCODING_UTF8)) {
            std::fprintf(stderr, "langmerge: %s: %s (line %d)\n", argv[i], doc.ErrorDesc(), doc.ErrorRow());
            return 1;
        }
        const TiXmlElement* root = doc.RootElement();
        if (!root || std::string(root->Value()) != "Language_package") {
            std::fprintf(stderr, "langmerge: %s: root is not Language_package\n", argv[i]);
            return 1;
        }
        for (const TiXmlElement* pkg = root->FirstChildElement(); pkg; pkg = pkg->NextSiblingElement()) {
            const char* id = pkg->Attribute("id");
            const char* name = pkg->Attribute("name");
            // Packages without an id all share the key "" and so merge into one.
            std::string key = id ? id : "";
            auto it = byId.find(key);
            if (it == byId.end()) {
                // The size before the push_back is the index the new package will get: 0 for the
                // first, 1 for the second.
                it = byId.emplace(key, packages.size()).first;
                packages.push_back(Package { key, name ? name : "", {}, {} });
            }
            Package& p = packages[it->second];
            // A later file can supply the name that the first one left out, but never changes one
            // already set.
            if (p.name.empty() && name)
                p.name = name;
            for (const TiXmlElement* item = pkg->FirstChildElement(); item; item = item->NextSiblingElement()) {
                const std::string k = childText(item, "ID");
                // Files count in command-line order, so the earlier argument wins. Items without
                // an ID have the key "", and only the first of them in a package is kept.
                if (!p.keys.insert(k).second) {
                    std::fprintf(stderr, "langmerge: %s: duplicate key %s in package %s dropped\n",
                        argv[i], k.c_str(), p.id.c_str());
                    continue;
                }
                p.items.push_back(*item);
            }
        }
    }
    // Every key of any package needs a text in each package: name the gaps (tools/lang-missing
    // prints them ready to translate). The reader keeps at most 199 bytes of a text.
    std::set<std::string> allKeys;
    for (const Package& p : packages)
        allKeys.insert(p.keys.begin(), p.keys.end());
    for (const Package& p : packages) {
        std::string lacking;
        size_t count = 0;
        for (const std::string& k : allKeys)
            if (!p.keys.count(k) && ++count <= 8)
                lacking += (count > 1 ? ", " : "") + k;
        if (count > 8)
            lacking += ", ... (tools/lang-missing lists them all)";
        if (count)
            std::fprintf(stderr, "langmerge: package %s (%s) has no text for %zu keys: %s\n",
                p.id.c_str(), p.name.c_str(), count, lacking.c_str());
        for (const TiXmlElement& item : p.items)
            for (const char* tag : { "Lang", "Abbr" })
                if (childText(&item, tag).size() > 199)
                    std::fprintf(stderr,
                        "langmerge: package %s: the %s text of %s is longer than 199 bytes and "
                        "will be cut\n",
                        p.id.c_str(), tag, childText(&item, "ID").c_str());
    }

    TiXmlDocument out;
    // LinkEndChild takes over the object given to it, so nothing here is deleted by hand, whereas
    // InsertEndChild below adds a copy of the item.
    out.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto* root = new TiXmlElement("Language_package");
    out.LinkEndChild(root);
    for (const Package& p : packages) {
        auto* pkg = new TiXmlElement("Language");
        pkg->SetAttribute("id", p.id.c_str());
        pkg->SetAttribute("name", p.name.c_str());
        for (const TiXmlElement& item : p.items)
            pkg->InsertEndChild(item);
        root->LinkEndChild(pkg);
    }
    TiXmlPrinter printer;
    out.Accept(&printer);
    // Reached only when all inputs were read, so a broken input leaves the existing output
    // untouched.
    if (!WriteFileAtomically(QString::fromLocal8Bit(argv[1]),
            QByteArray(printer.CStr(), qsizetype(printer.Size())))) {
        std::fprintf(stderr, "langmerge: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
