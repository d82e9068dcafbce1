#pragma once
// The CobreBemX bank-slip automation component, reached by late binding as
// the original was: CreateOleObject("CobreBemX.ContaCorrente") gives the
// account object; members are set, read and called by name (names ignore
// case, as automation does), and a name the class does not have is an error.
//
// The account object never learns its bank from the caller: bank, wallet and
// slip-number length come from the installation's account settings, keyed by
// CodigoCedente. The settings are an INI file, named by KOVRA_COBREBEMX_FILE or
// else "cobrebemx.ini" in the program's folder, one section per account:
//
//   [CodigoCedente as the caller sets it]
//   Banco=237                 bank code of the slips
//   Carteira=09               wallet
//   TamanhoNossoNumero=11     digits of the slip number without its check digit
//                             (what MascaraNossoNumero answers)
//   Beneficiario=...          the beneficiary's name,
//   CNPJBeneficiario=...      tax number
//   EnderecoBeneficiario=...  and address, as the slips print them
//   EspecieDocumento=DM       species of the documents (default DM)
//   CodigoBeneficiario=...    beneficiary code the bank's free field carries
//                             (banks that use one; default: the digits of the section name)
//   Convenio=...              agreement (Banco do Brasil)
//
// ImprimeBoletosSemPreview prints every document as one page, in LayoutBoleto
// "CarnetReciboTopo" (payer's receipt above the compensation form) or
// "PadraoReciboPersonalizado" (HTMLReciboPersonalizado above it). The whole
// batch is checked before its first page. The e-mail members are only kept.
// Every member set is recorded in order (Registro); the SMTP user and password
// are recorded masked and never drawn.
#include <QStringList>
#include <QVariant>
#include <memory>
#include <stdexcept>
#include <vector>

struct TgbSlip;

// An automation failure: an unknown class or member, or a call the component refuses.
class EOleError : public std::runtime_error {
public:
  explicit EOleError(const QString &message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromStdString(what()); }
};

struct TOleClass;
class TCobreBemXContaCorrente;

// One automation object: properties, sub-objects, collections and methods by name.
class TOleObject {
public:
  TOleObject(const TOleClass &cls, TCobreBemXContaCorrente *root, const QString &path);
  virtual ~TOleObject();
  TOleObject(const TOleObject &) = delete;
  TOleObject &operator=(const TOleObject &) = delete;

  void Set(const QString &member, const QVariant &value);
  QVariant Get(const QString &member) const;
  // A property that is itself an object (PadroesBoleto, SMTP, …).
  TOleObject &Obj(const QString &member);
  // Collections (DocumentosCobranca, EnderecosEmailSacado).
  TOleObject &Add();
  void Clear();
  int Count() const { return int(items.size()); }
  TOleObject &Item(int index) const { return *items.at(size_t(index)); }
  // Methods without arguments (ImprimeBoletosSemPreview).
  void Call(const QString &method);

protected:
  virtual QVariant Computed(const QString &member) const;
  virtual void Invoke(const QString &method);

private:
  QString Member(const QString &name, int kind) const;
  const TOleClass &cls;
  TCobreBemXContaCorrente *root;
  QString path;
  std::vector<std::pair<QString, QVariant>> values;
  std::vector<std::pair<QString, std::unique_ptr<TOleObject>>> objects;
  std::vector<std::unique_ptr<TOleObject>> items;
};

class TCobreBemXContaCorrente : public TOleObject {
public:
  TCobreBemXContaCorrente();

  // Every member set, in order: "Path=value".
  const QStringList &Registro() const { return registro; }
  void Anota(const QString &line) { registro << line; }

  // The documents as slips, all checked (EBoletoError names the bank, field and
  // value; EOleError an unknown account, a document without NossoNumero, or no document).
  std::vector<TgbSlip> Slips();
  // Checks the documents as Slips() does, NossoNumero excepted (a document
  // may have none yet): a caller checks them before the bank's numbers are drawn.
  void ValidaDocumentos();
  // The printer ImprimeBoletosSemPreview uses; the default printer when empty.
  void SetNomeImpressora(const QString &name) { impressora = name; }
  // The pages ImprimeBoletosSemPreview would print, as a PDF file.
  void GerarPDF(const QString &fileName);

protected:
  QVariant Computed(const QString &member) const override;
  void Invoke(const QString &method) override;

private:
  std::vector<TgbSlip> Documentos(bool comNumero);
  QStringList registro;
  QString impressora;
};

// "CobreBemX.ContaCorrente" gives a new account object; any other identifier
// throws EOleError "class not registered".
std::unique_ptr<TCobreBemXContaCorrente> CreateOleObject(const QString &ClassName);
