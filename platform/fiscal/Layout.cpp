/*
 * Turns the text tables of the document layouts into trees of groups and fields, with an index
 * from field names to the nodes they fill. Parsing first collects the lines, then creates the
 * groups, then links children to parents, and any mistake in a table ends it with an exception.
 * Find parses a built-in table on first use and hands the same read-only layout to later callers.
 */
#include "Layout.h"

#include "FiscalError.h"

#include <QRegularExpression>
#include <map>
#include <mutex>

// Texts of the built-in tables, generated from layouts/*.txt.
extern const char *const kovraFiscalLayoutNFe400;
extern const char *const kovraFiscalLayoutMDFe300;
extern const char *const kovraFiscalLayoutCTe400;

// One child with a selector is enough to make the group a choice.
bool TLayoutNode::IsChoice() const {
  for (const TLayoutNode *c : Children)
    if (c->Selects()) return true;
  return false;
}

// The recursion stops one level below the root, so the root's tag is left out: root, det, prod,
// vProd gives det/prod/vProd. The root itself gives its own tag.
QString TLayoutNode::Path() const {
  return Parent && Parent->Parent ? Parent->Path() + "/" + Tag : Tag;
}

// Names are indexed in lower case, so the lookup ignores case. The result points into the layout
// and must not be used after the layout is gone; an unknown name gives null.
const std::vector<TLayoutNode *> *TLayout::Targets(const QString &fieldName) const {
  auto it = targets.constFind(fieldName.toLower());
  return it == targets.constEnd() ? nullptr : &it.value();
}

// Retired and dropped names are in this list too, because Parse enters them in the same table of
// spellings.
QStringList TLayout::FieldNames() const {
  QStringList out = fieldNames.values();
  out.sort(Qt::CaseInsensitive);
  return out;
}

// Searches the index backwards, from a node's tag and its parent's tag to the field names that
// fill it. The index holds lower-case keys, so the written spelling is fetched from fieldNames,
// and a name that fills several such nodes is listed once.
QStringList TLayout::FieldsOf(const QString &parentTag, const QString &tag) const {
  QStringList out;
  for (auto it = targets.constBegin(); it != targets.constEnd(); ++it)
    for (const TLayoutNode *n : it.value())
      if (n->Tag == tag && n->Parent && n->Parent->Tag == parentTag && !out.contains(fieldNames.value(it.key())))
        out << fieldNames.value(it.key());
  out.sort();
  return out;
}

// Here the parent is known not by its tag but by another child it holds, which tells apart groups
// that contain the same tag.
QStringList TLayout::FieldsBeside(const QString &siblingTag, const QString &tag) const {
  QStringList out;
  for (auto it = targets.constBegin(); it != targets.constEnd(); ++it)
    for (const TLayoutNode *n : it.value()) {
      bool beside = false;
      if (n->Tag == tag && n->Parent)
        for (const TLayoutNode *c : n->Parent->Children) beside = beside || c->Tag == siblingTag;
      if (beside && !out.contains(fieldNames.value(it.key()))) out << fieldNames.value(it.key());
    }
  out.sort();
  return out;
}

std::shared_ptr<const TLayout> TLayout::Parse(const QString &text) {
  auto layout = std::make_shared<TLayout>();
  TLayout &L = *layout;
  struct GroupLine {
    QString key;
    bool repeats;
    QStringList children;
    QList<QPair<QString, QStringList>> values;
    QStringList present;
    int line;
  };
  std::vector<GroupLine> lines;
  QString rootKey;
  // Throws, so the code after a call to it can rely on the condition that was tested.
  auto fail = [](int line, const QString &why) {
    throw EspdConfigError(QString("Layout table line %1: %2").arg(line).arg(why));
  };
  const QStringList rows = text.split('\n');
  for (int i = 0; i < rows.size(); ++i) {
    const QString row = rows[i].trimmed();
    if (row.isEmpty() || row.startsWith('#')) continue;
    const QString word = row.section(' ', 0, 0);
    const QString rest = row.section(' ', 1).trimmed();
    if (word == "layout") {
      L.Document = rest.section(' ', 0, 0);
      L.Version = rest.section(' ', 1, 1);
    } else if (word == "namespace") {
      L.Namespace = rest;
    } else if (word == "root") {
      rootKey = rest;
    } else if (word == "document") {
      L.DocumentCommand = rest.toUpper().mid(7);  // after "INCLUIR"
    } else if (word == "signed") {
      L.SignedGroup = rest;
    } else if (word == "key") {
      // The first word is the prefix and the rest are pairs: "P A=x B=y" gives the prefix P and
      // the pairs A, x and B, y.
      const QStringList parts = rest.split(' ', Qt::SkipEmptyParts);
      L.KeyPrefix = parts.value(0);
      for (int k = 1; k < parts.size(); ++k)
        L.KeyFields.append({parts[k].section('=', 0, 0), parts[k].section('=', 1)});
    } else if (word == "modal") {
      L.ModalGroup = rest.section(' ', 0, 0);
      L.ModalSchema = rest.section(' ', 1, 1);
    } else if (word == "schema") {
      L.Schema = rest;
    } else if (word == "blocks") {
      for (const QString &pair : rest.split(',', Qt::SkipEmptyParts)) {
        const QString p = pair.trimmed();
        // The block name is kept in upper case and the group name as written, since group keys are
        // matched by case. Without ">" both take the whole word.
        const int gt = p.indexOf('>');
        L.BlockGroups.insert(p.left(gt).toUpper(), p.mid(gt + 1));
      }
    } else if (word == "retired" || word == "dropped") {
      for (const QString &f : rest.split(',', Qt::SkipEmptyParts)) {
        (word == "retired" ? L.retired : L.dropped) << f.trimmed().toLower();
        L.fieldNames.insert(f.trimmed().toLower(), f.trimmed());
      }
    } else {
      // Any other row is a group. "a#2* ?X=1|2 &Y: @v A1, +b" gives the key a#2, which repeats, is
      // selected by X being 1 or 2 and by Y being present, and has the attribute v and the group b
      // as children.
      const int colon = row.indexOf(':');
      if (colon < 0) fail(i + 1, "a group line needs \":\"");
      QString head = row.left(colon).trimmed();
      GroupLine g;
      g.line = i + 1;
      const int q = head.indexOf('?');
      if (q >= 0) {
        for (const QString &cond : head.mid(q + 1).split(' ', Qt::SkipEmptyParts)) {
          if (cond.startsWith('&'))
            g.present << cond.mid(1);
          else if (cond.contains('='))
            g.values.append({cond.section('=', 0, 0), cond.section('=', 1).split('|')});
          else
            fail(i + 1, "selector \"" + cond + "\" is neither FIELD=values nor &FIELD");
        }
        head = head.left(q).trimmed();
      }
      g.repeats = head.endsWith('*');
      g.key = g.repeats ? head.chopped(1) : head;
      for (const QString &c : row.mid(colon + 1).split(',', Qt::SkipEmptyParts)) g.children << c.trimmed();
      lines.push_back(g);
    }
  }
  // Groups first, so that "+name" can point forward.
  for (const GroupLine &g : lines) {
    auto node = std::make_unique<TLayoutNode>();
    // The part after "#" only tells apart groups that share a tag; the full key must be unique.
    node->Tag = g.key.section('#', 0, 0);
    node->Key = g.key;
    node->IsGroup = true;
    node->Repeats = g.repeats;
    node->SelectValues = g.values;
    node->SelectPresent = g.present;
    if (L.groups.contains(g.key)) fail(g.line, "group " + g.key + " is listed twice");
    L.groups.insert(g.key, node.get());
    // The layout owns the nodes here, while the maps, Parent and Children hold plain pointers;
    // moving the unique_ptr does not move the node.
    L.nodes.push_back(std::move(node));
  }
  for (const GroupLine &g : lines) {
    TLayoutNode *parent = L.groups.value(g.key);
    for (const QString &child : g.children) {
      TLayoutNode *node = nullptr;
      if (child.startsWith('+')) {
        node = L.groups.value(child.mid(1));
        if (!node) fail(g.line, "group " + child.mid(1) + " has no line");
        // A node has room for one Parent, and Path climbs through it, so a group cannot be shared
        // between two places.
        if (node->Parent) fail(g.line, "group " + child.mid(1) + " has two parents");
      } else {
        const QStringList parts = child.split(' ', Qt::SkipEmptyParts);
        if (parts.size() != 2) fail(g.line, "\"" + child + "\" is not \"tag ID\"");
        auto field = std::make_unique<TLayoutNode>();
        field->IsAttribute = parts[0].startsWith('@');
        field->Repeats = parts[0].endsWith('*');
        field->Tag = parts[0].mid(field->IsAttribute ? 1 : 0).remove('*');
        node = field.get();
        // A constant is filled by no field, so the loop below leaves before it enters a name in
        // the index.
        if (parts[1].startsWith('=')) field->Constant = parts[1].mid(1);
        for (const QString &id : parts[1].split('|')) {
          if (!field->Constant.isNull()) break;
          // An ID is joined to the tag, and "~" marks a full name: "xNome E04|~Nome" is reached as
          // xNome_E04 and as Nome.
          const QString name = id.startsWith('~') ? id.mid(1) : field->Tag + "_" + id;
          L.targets[name.toLower()].push_back(node);
          L.fieldNames.insert(name.toLower(), name);
        }
        L.nodes.push_back(std::move(field));
      }
      node->Parent = parent;
      // Taken before the node is appended, so it is the node's own index among its siblings,
      // counted from 0.
      node->Order = static_cast<int>(parent->Children.size());
      parent->Children.push_back(node);
    }
  }
  L.Root = L.groups.value(rootKey);
  if (!L.Root) throw EspdConfigError("Layout table: the root group \"" + rootKey + "\" has no line");
  // Checked last because a blocks line may stand before the groups it names.
  for (auto it = L.BlockGroups.constBegin(); it != L.BlockGroups.constEnd(); ++it)
    if (!L.groups.contains(it.value()))
      throw EspdConfigError("Layout table: block " + it.key() + " names the unknown group " + it.value());
  return layout;
}

std::shared_ptr<const TLayout> TLayout::Find(const QString &document, const QString &version) {
  static std::mutex lock;
  static std::map<QString, std::shared_ptr<const TLayout>> cache;
  static const std::map<QString, const char *> texts = {
      {"NFe 4.00", kovraFiscalLayoutNFe400},
      {"MDFe 3.00", kovraFiscalLayoutMDFe300},
      {"CTe 4.00", kovraFiscalLayoutCTe400},
  };
  const QString key = document + " " + version;
  // Held while parsing as well, so two threads asking for the same layout do not both parse it. If
  // Parse throws, nothing is cached and the next call tries again.
  std::lock_guard guard(lock);
  auto hit = cache.find(key);
  if (hit != cache.end()) return hit->second;
  auto text = texts.find(key);
  // A document and version without a built-in table give null, not an exception, so callers must
  // test the result.
  if (text == texts.end()) return nullptr;
  auto layout = Parse(QString::fromUtf8(text->second));
  cache[key] = layout;
  return layout;
}
