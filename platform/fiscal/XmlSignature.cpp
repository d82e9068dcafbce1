/*
 * Signs elements of an XML text with xmlsec and checks such signatures. Both entry points run
 * initXmlSec, parse the text into a Wrapped document, collect the elements by local name and
 * register each Id by hand before xmlsec resolves the reference to it. SignXml puts a fresh
 * Signature beside each target, fills it and writes the roots back to text. VerifyXmlSignatures
 * looks for the Signature in that same place and answers with the first problem it meets.
 */
#include "XmlSignature.h"

#include "FiscalError.h"

#include <QList>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <mutex>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <xmlsec/openssl/app.h>
#include <xmlsec/openssl/crypto.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/openssl/x509.h>
#include <xmlsec/templates.h>
#include <xmlsec/errors.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

namespace {

void initXmlSec() {
  static std::once_flag once;
  // When the function throws, call_once leaves the flag unset, so the next call tries the start
  // again.
  std::call_once(once, [] {
    xmlInitParser();
    if (xmlSecInit() < 0 || xmlSecOpenSSLAppInit(nullptr) < 0 || xmlSecOpenSSLInit() < 0)
      throw EspdCertificateError("Assinatura do XML: a biblioteca de assinatura não iniciou");
    // A signature that does not hold is an answer of VerifyXmlSignatures, not a log line.
    xmlSecErrorsDefaultCallbackEnableOutput(0);
  });
}

// Several roots become one document under an element of no namespace, which the
// inclusive canonical form of the signed elements does not see.
struct Wrapped {
  // Null when the text was refused, which callers must test before using text(). The destructor
  // frees it, so a Wrapped must not be copied.
  xmlDocPtr doc = nullptr;
  // The text must come without an XML declaration: inside the added root it would no longer be at
  // the start, and the parse would fail.
  explicit Wrapped(const QByteArray &xml) {
    const QByteArray text = "<lote>" + xml + "</lote>";
    doc = xmlReadMemory(text.constData(), text.size(), "document.xml", "UTF-8",
                        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc && doc->intSubset) {
      xmlFreeDoc(doc);
      doc = nullptr;
    }
  }
  ~Wrapped() {
    if (doc) xmlFreeDoc(doc);
  }
  // Writes just the elements below the added root, so text and comments between the roots are
  // lost. Formatting is off because whitespace added inside a signed element would change its
  // digest.
  QByteArray text() const {
    QByteArray out;
    xmlBufferPtr buf = xmlBufferCreate();
    for (xmlNodePtr n = xmlDocGetRootElement(doc)->children; n; n = n->next) {
      if (n->type != XML_ELEMENT_NODE) continue;
      xmlBufferEmpty(buf);
      xmlNodeDump(buf, doc, n, 0, 0);
      out += QByteArray(reinterpret_cast<const char *>(xmlBufferContent(buf)), xmlBufferLength(buf));
    }
    xmlBufferFree(buf);
    return out;
  }
};

// Collects in document order, comparing the name without its namespace, and goes on below an
// element that matched. Siblings of node are searched too, so callers pass the first child of the
// root.
void findElements(xmlNodePtr node, const QByteArray &tag, QList<xmlNodePtr> &out) {
  for (xmlNodePtr n = node; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (tag == reinterpret_cast<const char *>(n->name)) out << n;
    findElements(n->children, tag, out);
  }
}

// Looks at direct children alone, so a Signature deeper in the tree is not taken. It must be in
// the XMLDSig namespace.
xmlNodePtr signatureOf(xmlNodePtr parent) {
  for (xmlNodePtr n = parent->children; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, xmlSecNodeSignature) &&
        n->ns && xmlStrEqual(n->ns->href, xmlSecDSigNs))
      return n;
  return nullptr;
}

// The template's line breaks, dropped before signing: the documents travel unindented.
void dropLayout(xmlNodePtr node) {
  for (xmlNodePtr n = node->children; n;) {
    // Read before the node may be freed, as n->next is gone afterwards.
    xmlNodePtr next = n->next;
    if (n->type == XML_TEXT_NODE && xmlIsBlankNode(n)) {
      xmlUnlinkNode(n);
      xmlFreeNode(n);
    } else if (n->type == XML_ELEMENT_NODE) {
      dropLayout(n);
    }
    n = next;
  }
}

// The signature value and the certificate in one line each; neither is signed itself.
void unfoldBase64(xmlNodePtr node) {
  for (xmlNodePtr n = node->children; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (xmlStrEqual(n->name, BAD_CAST "SignatureValue") || xmlStrEqual(n->name, BAD_CAST "X509Certificate")) {
      // A copy that must be given back with xmlFree. DigestValue is left alone in this pass: it
      // lies in SignedInfo, which the signature value covers.
      xmlChar *text = xmlNodeGetContent(n);
      QByteArray value(reinterpret_cast<const char *>(text));
      xmlFree(text);
      value.replace("\n", "").replace("\r", "");
      xmlNodeSetContent(n, reinterpret_cast<const xmlChar *>(value.constData()));
    } else {
      unfoldBase64(n);
    }
  }
}

}  // namespace

// Targets are signed one after another in the same tree. A failure at any of them raises, so the
// caller gets either the whole text signed or nothing.
QByteArray SignXml(const QByteArray &xml, const QString &signedTag, const TA1Certificate &certificate) {
  initXmlSec();
  Wrapped w(xml);
  if (!w.doc) throw EspdCertificateError("Assinatura de " + signedTag + ": o XML não é bem formado, ou traz uma DTD");
  QList<xmlNodePtr> targets;
  findElements(xmlDocGetRootElement(w.doc)->children, signedTag.toUtf8(), targets);
  if (targets.isEmpty()) throw EspdCertificateError("Assinatura: o XML não traz " + signedTag);
  for (xmlNodePtr target : targets) {
    xmlAttrPtr idAttr = xmlHasProp(target, BAD_CAST "Id");
    if (!idAttr) throw EspdCertificateError("Assinatura: um " + signedTag + " não tem Id");
    xmlChar *id = xmlNodeListGetString(w.doc, idAttr->children, 1);
    const QByteArray uri = "#" + QByteArray(reinterpret_cast<const char *>(id));
    // Without a DTD libxml2 does not know that Id identifies an element; registering it lets
    // xmlsec resolve the "#..." reference.
    xmlAddID(nullptr, w.doc, id, idAttr);
    xmlFree(id);
    xmlNodePtr parent = target->parent;
    // Taken out before the new one is added, so signing again does not pile up signatures.
    if (xmlNodePtr old = signatureOf(parent)) {
      xmlUnlinkNode(old);
      xmlFreeNode(old);
    }
    xmlNodePtr sig = xmlSecTmplSignatureCreate(w.doc, xmlSecTransformInclC14NId, xmlSecOpenSSLTransformRsaSha1Id, nullptr);
    // Must be in the tree before signing, because the reference is resolved in the document the
    // Signature belongs to.
    xmlAddChild(parent, sig);
    xmlNodePtr ref = xmlSecTmplSignatureAddReference(sig, xmlSecOpenSSLTransformSha1Id, nullptr,
                                                     reinterpret_cast<const xmlChar *>(uri.constData()), nullptr);
    xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId);
    xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId);
    xmlNodePtr keyInfo = xmlSecTmplSignatureEnsureKeyInfo(sig, nullptr);
    xmlNodePtr x509 = xmlSecTmplKeyInfoAddX509Data(keyInfo);
    // An empty certificate element in the template asks xmlsec to write the certificate there
    // while signing.
    xmlSecTmplX509DataAddCertificate(x509);
    // After signing, this would alter SignedInfo and break the value just computed.
    dropLayout(sig);

    EVP_PKEY *pkey = static_cast<EVP_PKEY *>(certificate.EvpKey());
    // The key data adopts one reference and releases it later; this extra one keeps the
    // certificate's own key alive. The X509_dup calls below do the same job for the certificate.
    EVP_PKEY_up_ref(pkey);
    xmlSecKeyDataPtr keyData = xmlSecOpenSSLEvpKeyAdopt(pkey);
    xmlSecKeyPtr key = xmlSecKeyCreate();
    xmlSecKeySetValue(key, keyData);
    xmlSecKeyDataPtr certData = xmlSecKeyDataCreate(xmlSecOpenSSLKeyDataX509Id);
    xmlSecOpenSSLKeyDataX509AdoptKeyCert(certData, X509_dup(static_cast<X509 *>(certificate.X509Cert())));
    // The certificates of the key data are what KeyInfo shows.
    xmlSecOpenSSLKeyDataX509AdoptCert(certData, X509_dup(static_cast<X509 *>(certificate.X509Cert())));
    xmlSecKeyAdoptData(key, certData);
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    // The context now owns the key and destroys it along with the key and certificate data adopted
    // above.
    ctx->signKey = key;
    const int rc = xmlSecDSigCtxSign(ctx, sig);
    xmlSecDSigCtxDestroy(ctx);
    if (rc < 0) throw EspdCertificateError("A assinatura de " + signedTag + " " + QString(uri.mid(1)) + " falhou");
    unfoldBase64(sig);
  }
  return w.text();
}

QString VerifyXmlSignatures(const QByteArray &xml, const QString &signedTag, const QString &trustedPemFile) {
  initXmlSec();
  Wrapped w(xml);
  if (!w.doc) return "the XML is not well-formed or carries a DTD";
  QList<xmlNodePtr> targets;
  findElements(xmlDocGetRootElement(w.doc)->children, signedTag.toUtf8(), targets);
  if (targets.isEmpty()) return "no " + signedTag + " in the XML";
  xmlSecKeysMngrPtr mngr = xmlSecKeysMngrCreate();
  xmlSecOpenSSLAppDefaultKeysMngrInit(mngr);
  QString problem;
  // A file that fails to load sets problem, which ends the loop below at its first step, so the
  // key manager is still destroyed.
  if (!trustedPemFile.isEmpty() &&
      xmlSecOpenSSLAppKeysMngrCertLoad(mngr, trustedPemFile.toUtf8().constData(), xmlSecKeyDataFormatPem,
                                       xmlSecKeyDataTypeTrusted) < 0)
    problem = "the trusted authority " + trustedPemFile + " cannot be read";
  for (xmlNodePtr target : targets) {
    if (!problem.isEmpty()) break;
    xmlAttrPtr idAttr = xmlHasProp(target, BAD_CAST "Id");
    if (!idAttr) {
      problem = "a " + signedTag + " has no Id";
      break;
    }
    xmlChar *id = xmlNodeListGetString(w.doc, idAttr->children, 1);
    const QString idText = QString::fromUtf8(reinterpret_cast<const char *>(id));
    xmlAddID(nullptr, w.doc, id, idAttr);
    xmlFree(id);
    xmlNodePtr sig = signatureOf(target->parent);
    if (!sig) {
      problem = signedTag + " " + idText + " is not signed";
      break;
    }
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(mngr);
    // With no authority loaded no chain can be built, so xmlsec is told to take the key from the
    // carried certificate without checking its chain.
    if (trustedPemFile.isEmpty()) ctx->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
    const int rc = xmlSecDSigCtxVerify(ctx, sig);
    // rc tells that the processing ran; whether the signature matched is in status, so both are
    // needed.
    const bool good = rc >= 0 && ctx->status == xmlSecDSigStatusSucceeded;
    xmlSecDSigCtxDestroy(ctx);
    if (!good) problem = "the signature of " + idText + " does not hold";
  }
  xmlSecKeysMngrDestroy(mngr);
  return problem;
}
