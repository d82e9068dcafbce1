/*
 * Builds one XML document per document block of a parsed TX2 text, guided by a layout tree that
 * says where each field goes. Builder walks the blocks, finds the layout node for each field and
 * creates the elements above it on demand, while a chain of Scope objects lets inner blocks see
 * the fields of outer ones. Sibling order comes from the layout, not from the text. When the
 * blocks of a document are placed, the tree is written out and its Id and controls are collected.
 * An error in one document throws and abandons the whole conversion.
 */
#include "Tx2Xml.h"

#include "FiscalError.h"

#include <QHash>
#include <memory>

namespace {

// An element under construction. Children are held by pointer, so the XNode addresses kept in
// Scope and in parent stay valid when the vector shifts.
struct XNode {
  const TLayoutNode *def = nullptr;
  XNode *parent = nullptr;
  QString value;
  QList<QPair<const TLayoutNode *, QString>> attributes;
  std::vector<std::unique_ptr<XNode>> children;

  // Inserts after the siblings of lower or equal Order, so repeated elements keep their order of
  // arrival. With orders 1, 3, 3 present, a 2 lands at index 1 and another 3 at the end.
  XNode *add(const TLayoutNode *d) {
    auto node = std::make_unique<XNode>();
    node->def = d;
    node->parent = this;
    auto pos = children.begin();
    while (pos != children.end() && (*pos)->def->Order <= d->Order) ++pos;
    return children.insert(pos, std::move(node))->get();
  }
  XNode *child(const TLayoutNode *d) const {
    for (const auto &c : children)
      if (c->def == d) return c.get();
    return nullptr;
  }
};

// One open block during the walk. made remembers which element of a repeating group this block
// created; it is mutable because the rest of the chain is handed around as const.
struct Scope {
  const TTx2Block *block = nullptr;
  const Scope *outer = nullptr;
  const TLayoutNode *maps = nullptr;  // the group this block makes one of
  mutable QHash<const TLayoutNode *, XNode *> made;
};

QString escape(const QString &s, bool attribute) {
  QString out;
  out.reserve(s.size());
  for (QChar c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (attribute && c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

// Only the root call passes a namespace; the children inherit it in the XML. The recursion is as
// deep as the layout, whatever the nesting of the text.
void write(const XNode &n, QString &out, const QString &ns) {
  out += '<' + n.def->Tag;
  if (!ns.isEmpty()) out += " xmlns=\"" + ns + '"';
  for (const auto &a : n.attributes) out += ' ' + a.first->Tag + "=\"" + escape(a.second, true) + '"';
  out += '>';
  if (n.def->IsGroup)
    for (const auto &c : n.children) write(*c, out, QString());
  else
    out += escape(n.value, false);
  out += "</" + n.def->Tag + '>';
}

// The nearest block having the name wins, even when its value there is empty, so an empty inner
// field hides a filled outer one.
const TTx2Field *findField(const Scope *scope, const QString &name) {
  for (const Scope *s = scope; s; s = s->outer)
    if (const TTx2Field *f = s->block->Field(name)) return f;
  return nullptr;
}

// All conditions must be met; an alternative without conditions therefore holds for any scope.
// Values are compared as written, before accents are removed.
bool holds(const TLayoutNode *alt, const Scope *scope) {
  for (const auto &cond : alt->SelectValues) {
    const TTx2Field *f = findField(scope, cond.first);
    if (!f || !cond.second.contains(f->Value)) return false;
  }
  for (const QString &name : alt->SelectPresent) {
    const TTx2Field *f = findField(scope, name);
    if (!f || f->Value.isEmpty()) return false;
  }
  return true;
}

// The alternative of a choice group that the fields around the block select.
const TLayoutNode *chosen(const TLayoutNode *choice, const Scope *scope) {
  // The first alternative that holds wins, so their order in the layout matters.
  for (const TLayoutNode *alt : choice->Children)
    if (alt->IsGroup && holds(alt, scope)) return alt;
  return nullptr;
}

// Text for error messages: each selecting field once, with the value found, as in "A=1, B=(none)".
QString selectorText(const TLayoutNode *choice, const Scope *scope) {
  QStringList names;
  for (const TLayoutNode *alt : choice->Children)
    for (const auto &cond : alt->SelectValues)
      if (!names.contains(cond.first)) names << cond.first;
  QStringList parts;
  for (const QString &n : names) {
    const TTx2Field *f = findField(scope, n);
    parts << n + "=" + (f ? f->Value : QString("(none)"));
  }
  return parts.join(", ");
}

// Top-level elements point back at root, a member, so a Builder must not be moved or copied once
// placing has begun.
class Builder {
public:
  Builder(const TLayout &layout) : L(layout) { root.def = L.Root; }

  // A block's fields, then each of its blocks with everything inside it, in text order.
  // The walk keeps its own list of open blocks: no stack frame per level of the text.
  void place(const TTx2Block &top, const Scope *outer) {
    struct Open {
      std::unique_ptr<Scope> scope;  // on the heap: the blocks inside point at it
      size_t next = 0;               // its next block to place
    };
    std::vector<Open> open;
    const auto enter = [&](const TTx2Block &block, const Scope *around) {
      auto scope = std::make_unique<Scope>();
      scope->block = &block;
      scope->outer = around;
      scope->maps = L.BlockGroups.contains(block.Name) ? L.Group(L.BlockGroups.value(block.Name)) : nullptr;
      // All fields of the block are placed before its inner blocks, even those written after them
      // in the text.
      for (const TTx2Field &f : block.Fields) placeField(f, scope.get());
      open.push_back({std::move(scope), 0});
    };
    enter(top, outer);
    while (!open.empty()) {
      Open &innermost = open.back();
      const std::vector<TTx2Block> &children = innermost.scope->block->Children;
      if (innermost.next == children.size()) {
        open.pop_back();
        continue;
      }
      // next is advanced before enter, whose push_back may reallocate open and leave innermost
      // dangling.
      const TTx2Block &child = children[innermost.next++];
      enter(child, innermost.scope.get());
    }
  }

  XNode root;

private:
  const TLayout &L;

  void placeField(const TTx2Field &f, const Scope *scope) {
    const auto *targets = L.Targets(f.Name);
    // An unknown name is an error even with an empty value. Dropped names are ignored with any
    // value, retired ones only while empty.
    if (!targets) {
      if (L.IsDropped(f.Name)) return;
      if (L.IsRetired(f.Name)) {
        if (f.Value.isEmpty()) return;
        throw EspdTx2Error(QString("TX2 linha %1: o campo %2 é de um leiaute anterior ao %3 %4")
                               .arg(f.Line).arg(f.Name, L.Document, L.Version));
      }
      throw EspdTx2Error(QString("TX2 linha %1: o campo %2 não existe no leiaute %3 %4")
                             .arg(f.Line).arg(f.Name, L.Document, L.Version));
    }
    // An empty field creates no element, nor the groups above it.
    if (f.Value.isEmpty()) return;
    const TLayoutNode *target = nullptr;
    // One name may have several places in the layout. A place fits when every selecting group
    // above it is the alternative chosen in this scope; the first that fits is taken. A choice
    // with no matching alternative throws at once, without trying further places.
    for (const TLayoutNode *t : *targets) {
      bool fits = true;
      for (const TLayoutNode *g = t->Parent; g && fits; g = g->Parent)
        if (g->Selects()) {
          const TLayoutNode *c = chosen(g->Parent, scope);
          if (!c)
            throw EspdTx2Error(QString("TX2 linha %1: não há grupo %2 para %3")
                                   .arg(f.Line).arg(g->Parent->Tag, selectorText(g->Parent, scope)));
          fits = c == g;
        }
      if (fits) {
        target = t;
        break;
      }
    }
    if (!target)
      throw EspdTx2Error(QString("TX2 linha %1: o campo %2 não cabe no grupo que %3 escolhe")
                             .arg(f.Line).arg(f.Name, selectorText((*targets)[0]->Parent->Parent, scope)));
    XNode *parent = instance(target->Parent, scope);
    const QString value = RemoveAccents(f.Value);
    if (target->IsAttribute) {
      for (auto &a : parent->attributes)
        if (a.first == target) {
          a.second = value;
          return;
        }
      parent->attributes.append({target, value});
      std::stable_sort(parent->attributes.begin(), parent->attributes.end(),
                       [](const auto &a, const auto &b) { return a.first->Order < b.first->Order; });
      return;
    }
    // A repeating leaf gets a new element per field; otherwise a later value replaces the earlier
    // one, including a constant set when the group was made.
    XNode *leaf = target->Repeats ? nullptr : parent->child(target);
    if (!leaf) leaf = parent->add(target);
    leaf->value = value;
  }

  static void addConstants(XNode *group) {
    // Tests null, so a constant that is empty but not null still yields an element. Runs once per
    // group element, right after its creation.
    for (const TLayoutNode *c : group->def->Children)
      if (!c->Constant.isNull()) group->add(c)->value = c->Constant;
  }

  // The element of group g that fields of this scope go into, made when missing.
  XNode *instance(const TLayoutNode *g, const Scope *scope) {
    // Recursion climbs to the root first, so the parent element exists before g is looked up in
    // it.
    if (g == L.Root) return &root;
    XNode *parent = instance(g->Parent, scope);
    if (!g->Repeats) {
      if (XNode *n = parent->child(g)) return n;
      XNode *n = parent->add(g);
      addConstants(n);
      return n;
    }
    // Reuses the element that this block or an outer one already made, provided it lies under the
    // same parent element.
    for (const Scope *s = scope; s; s = s->outer) {
      XNode *n = s->made.value(g);
      if (n && n->parent == parent) return n;
    }
    // The nearest block mapped to g owns the new element. Two sibling blocks mapped to g thus give
    // two elements, as each starts with an empty made.
    const Scope *owner = nullptr;
    for (const Scope *s = scope; s && !owner; s = s->outer)
      if (s->maps == g) owner = s;
    // With no mapped block around, the field joins the last g already under this parent; only when
    // there is none does the current block make one.
    if (!owner) {
      for (auto it = parent->children.rbegin(); it != parent->children.rend(); ++it)
        if ((*it)->def == g) return it->get();
      owner = scope;
    }
    XNode *n = parent->add(g);
    owner->made.insert(g, n);
    addConstants(n);
    return n;
  }
};

}  // namespace

// The last control of that name wins; the result is a null string when there is none.
QString TTx2Document::Control(const QString &name) const {
  QString found;
  for (const TTx2Control &c : Controls)
    if (c.Name.compare(name, Qt::CaseInsensitive) == 0) found = c.Value;
  return found;
}

QString RemoveAccents(const QString &text) {
  bool plain = true;
  for (QChar c : text)
    if (c.unicode() > 127) plain = false;
  if (plain) return text;
  QString out;
  for (QChar c : text) {
    if (c.unicode() <= 127) {
      out += c;
      continue;
    }
    // Canonical decomposition leaves these two signs whole, so they are mapped by hand: "São nº 5"
    // becomes "Sao no 5".
    if (c == u'º') out += 'o';
    else if (c == u'ª') out += 'a';
    else {
      const QString d = QString(c).normalized(QString::NormalizationForm_D);
      // Only a character with an ASCII base is reduced; others stay as they are.
      if (d.size() > 1 && d[0].unicode() <= 127)
        out += d[0];
      else
        out += c;
    }
  }
  return out;
}

std::vector<TTx2Document> ConvertTx2(const TLayout &layout, const TTx2Text &text) {
  std::vector<TTx2Document> docs;
  const auto &blocks = text.Blocks;
  // Blocks ahead of the first document block are skipped. Names are compared exactly, and the
  // parser stores them in upper case.
  size_t i = 0;
  while (i < blocks.size() && blocks[i].Name != layout.DocumentCommand) ++i;
  // A document runs up to the next document block: with those at 1 and 3 of four blocks, the first
  // takes 1 and 2, the second 3.
  while (i < blocks.size()) {
    size_t last = i + 1;
    while (last < blocks.size() && blocks[last].Name != layout.DocumentCommand) ++last;
    Builder b(layout);
    Scope docScope;
    docScope.block = &blocks[i];
    b.place(blocks[i], nullptr);
    // Following blocks see the document block's fields through docScope, but not those of one
    // another.
    for (size_t k = i + 1; k < last; ++k) b.place(blocks[k], &docScope);
    TTx2Document doc;
    doc.FirstLine = blocks[i].Line;
    write(b.root, doc.Xml, layout.Namespace);
    for (const auto &c : b.root.children)
      if (c->def->Tag == layout.SignedGroup)
        for (const auto &a : c->attributes)
          if (a.first->Tag == "Id") doc.Id = a.second;
    // A control placed at -1 goes to every document, the others to the document whose range holds
    // their block; those of skipped blocks go to none.
    for (size_t c = 0; c < text.Controls.size(); ++c) {
      const int place = text.ControlPlace[c];
      if (place == -1 || (place >= static_cast<int>(i) && place < static_cast<int>(last)))
        doc.Controls.append(text.Controls[c]);
    }
    docs.push_back(std::move(doc));
    i = last;
  }
  if (docs.empty())
    throw EspdTx2Error(QString("TX2: nenhum documento %1 (nenhuma linha \"INCLUIR%2\")")
                           .arg(layout.Document, layout.DocumentCommand));
  return docs;
}
