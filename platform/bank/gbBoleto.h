#pragma once
// The laser bank-slip component (GBBoleto's TgbTitulo): the caller fills the
// title, the beneficiary with its account, the payer and the guarantor; the
// component works out the bar code and typed line (Febraban.h, BankRules.h)
// and draws the slip page of the bank (SlipPage.h) to the printer, the
// preview or a PDF file.
//
// The component is reused from slip to slip: a member that is not set keeps
// its last value. Every member set is noted, in order, in Registro() as
// "Path.Member=value"; members that only some slip pages show are kept all the
// same.
#include "Classes.h"
#include "SlipPage.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class TgbTitulo;

enum TgbTipoOcorrencia { toRemessaRegistrar, toRemessaBaixar, toRemessaAlterarVencimento };
enum TgbTipoInscricao { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum TgbAceiteDocumento { adSim, adNao };
enum TgbSimNao { aSim, aNao };
enum TgbImprimeFicha { tSim, tNao };
enum TgbEmissaoBoleto { ebBancoEmite, ebClienteEmite };
enum TgbEspecieDocumento { edDuplicataMercantil, edDuplicataMercantialIndicacao, edRecibo, edFatura };

// What the member record writes for a value.
QString gbTexto(const QString &v);
QString gbTexto(int v);
QString gbTexto(bool v);
QString gbTexto(double v);
QString gbTexto(const QDate &v);
QString gbTexto(const QDateTime &v);
QString gbTexto(TgbTipoOcorrencia v);
QString gbTexto(TgbTipoInscricao v);
QString gbTexto(TgbAceiteDocumento v);
QString gbTexto(TgbSimNao v);
QString gbTexto(TgbImprimeFicha v);
QString gbTexto(TgbEmissaoBoleto v);
QString gbTexto(TgbEspecieDocumento v);

// A group of members; setting one notes it in the component's record.
class TgbGrupo {
public:
  TgbGrupo(TgbTitulo *owner, const QString &path) : owner(owner), path(path) {}
  TgbGrupo(const TgbGrupo &) = delete;
  TgbGrupo &operator=(const TgbGrupo &) = delete;

protected:
  void Nota(const char *member, const QString &value) const;

private:
  TgbTitulo *owner;
  QString path;
};

#define GB_MEMBRO(Type, Name, ...)                  \
public:                                             \
  const Type &Name() const { return f##Name; }      \
  void Set##Name(const Type &value) {               \
    f##Name = value;                                \
    Nota(#Name, gbTexto(f##Name));                  \
  }                                                 \
                                                    \
private:                                            \
  Type f##Name{__VA_ARGS__};

class TgbEndereco : public TgbGrupo {
  using TgbGrupo::TgbGrupo;
  GB_MEMBRO(QString, Rua)
  GB_MEMBRO(QString, Complemento)
  GB_MEMBRO(QString, Bairro)
  GB_MEMBRO(QString, Cidade)
  GB_MEMBRO(QString, Estado)
  GB_MEMBRO(QString, CEP)
};

class TgbBanco : public TgbGrupo {
  using TgbGrupo::TgbGrupo;
  GB_MEMBRO(QString, Codigo)
};

class TgbContaBancaria : public TgbGrupo {
public:
  TgbContaBancaria(TgbTitulo *owner, const QString &path) : TgbGrupo(owner, path), Banco(owner, path + ".Banco") {}
  TgbBanco Banco;
  GB_MEMBRO(QString, CodigoAgencia)
  GB_MEMBRO(QString, DigitoAgencia)
  GB_MEMBRO(QString, NumeroConta)
  GB_MEMBRO(QString, DigitoConta)
  GB_MEMBRO(QString, TipoConta)
  GB_MEMBRO(QString, BancoCorrespondente)
  GB_MEMBRO(QString, CodigoAgenciaCorrespondente)
  GB_MEMBRO(QString, DigitoAgenciaCorrespondente)
  GB_MEMBRO(QString, NumeroContaCorrespondente)
  GB_MEMBRO(QString, DigitoContaCorrespondente)
  GB_MEMBRO(QString, PostoAgencia)
  GB_MEMBRO(QString, UsoBanco)
  GB_MEMBRO(int, ImprimirDigitoBoleto, 0)
  GB_MEMBRO(QString, CIP)
  GB_MEMBRO(int, NossoNumeroRegraPadrao, 0)
  GB_MEMBRO(QString, BoletoResponsabilidade)
  GB_MEMBRO(QString, TipoContrato)
  GB_MEMBRO(QString, NumeroContrato)
  GB_MEMBRO(QString, DigitoContrato)
};

class TgbCedente : public TgbGrupo {
public:
  explicit TgbCedente(TgbTitulo *owner)
      : TgbGrupo(owner, QStringLiteral("Cedente")), ContaBancaria(owner, QStringLiteral("Cedente.ContaBancaria")),
        Endereco(owner, QStringLiteral("Cedente.Endereco")) {}
  TgbContaBancaria ContaBancaria;
  TgbEndereco Endereco;
  GB_MEMBRO(QString, Nome)
  GB_MEMBRO(QString, RazaoSocial)
  GB_MEMBRO(TgbTipoInscricao, TipoInscricao, tiPessoaFisica)
  GB_MEMBRO(QString, NumeroCPFCGC)
  GB_MEMBRO(QString, EnderecoCedente)
  GB_MEMBRO(QString, IdentificacaoEmpresa)
  GB_MEMBRO(QString, CodigoEmpresaBanco)
  GB_MEMBRO(QString, CodigoConvenio)
  GB_MEMBRO(QString, CodigoCedente)
  GB_MEMBRO(QString, DigitoCodigoCedente)
  GB_MEMBRO(bool, Cedente7posicoes, false)
  GB_MEMBRO(QString, LinhaDigitavelRecibPagador)
};

class TgbSacado : public TgbGrupo {
public:
  TgbSacado(TgbTitulo *owner, const QString &path) : TgbGrupo(owner, path), Endereco(owner, path + ".Endereco") {}
  TgbEndereco Endereco;
  GB_MEMBRO(QString, Nome)
  GB_MEMBRO(TgbTipoInscricao, TipoInscricao, tiPessoaFisica)
  GB_MEMBRO(QString, NumeroCPFCGC)
};

// The bar code of the slip as the members stand; reading it checks them.
class TgbCodigoBarra {
public:
  explicit TgbCodigoBarra(const TgbTitulo *owner) : owner(owner) {}
  // The 44 digits; throws EBoletoError (Febraban.h) for a member the slip cannot carry.
  QString Codigo() const;
  // The 47 digits with the standard separators.
  QString LinhaDigitavel() const;

private:
  const TgbTitulo *owner;
};

class TgbTitulo : public TComponent, public TgbGrupo {
public:
  explicit TgbTitulo(TComponent *AOwner = nullptr);
  ~TgbTitulo() override;

  TgbCedente Cedente;
  TgbSacado Sacado;
  TgbSacado SacadoAvalista;
  TgbCodigoBarra CodigoBarra;

  GB_MEMBRO(TgbTipoOcorrencia, TipoOcorrencia, toRemessaRegistrar)
  GB_MEMBRO(TgbEmissaoBoleto, EmissaoBoleto, ebClienteEmite)
  GB_MEMBRO(TgbImprimeFicha, ImprimeFichaRegistro, tNao)
  GB_MEMBRO(TgbSimNao, ImprimeComprovanteEntrega, aNao)
  GB_MEMBRO(QDate, DataVencimento)
  GB_MEMBRO(QString, DataJuliana)  // kept only: HSBC's Julian date is the due date's
  GB_MEMBRO(QString, Parcela)
  GB_MEMBRO(int, TipoIdentificadorBoleto, 4)
  GB_MEMBRO(int, CobrancaRegistrada, 1)
  GB_MEMBRO(QString, LocalPagamento)
  GB_MEMBRO(QDate, DataDocumento)
  GB_MEMBRO(QString, NumeroDocumento)
  GB_MEMBRO(QDateTime, DataProcessamento)
  GB_MEMBRO(QString, NossoNumero)
  GB_MEMBRO(QString, Carteira)
  GB_MEMBRO(TgbEspecieDocumento, EspecieDocumento, edRecibo)
  GB_MEMBRO(TgbAceiteDocumento, AceiteDocumento, adNao)
  GB_MEMBRO(double, ValorDocumento, 0)
  GB_MEMBRO(QDate, DataDesconto)
  GB_MEMBRO(double, ValorDesconto, 0)
  GB_MEMBRO(double, ValorAbatimento, 0)
  GB_MEMBRO(QDate, DataAbatimento)
  GB_MEMBRO(double, ValorMoraJuros, 0)
  GB_MEMBRO(double, ValorDescontoAbatimento, 0)
  GB_MEMBRO(int, GeraObsevacaoPadraoVariaveis, 0)

public:
  // The cashier's instruction lines; an entry may hold line breaks.
  QStringList &Instrucoes() { return instrucoes; }
  const QStringList &Instrucoes() const { return instrucoes; }

  // Prints the slip on the default printer (or the one set). Throws
  // EBoletoError before anything is drawn, EPrinterError when no printer
  // takes the job.
  void Imprimir();
  // Shows the slip in the print preview.
  void Visualizar();
  // Writes the slip to a PDF file and answers the instruction text as laid
  // out, one line per printed line (lines past the box's end are not printed
  // and not answered). On EBoletoError no file is written.
  QStringList GerarPDF(const QString &fileName);
  const QString &NomeImpressora() const { return impressora; }
  void SetNomeImpressora(const QString &value) { impressora = value; }

  // Every member set since creation, in order.
  const QStringList &Registro() const { return registro; }

  // The slip worked out from the members (throws EBoletoError); the pages use it.
  // Besides each bank's fields, a slip needs the value, the due date, the
  // beneficiary's name, tax number and address, and the payer's name and tax
  // number.
  TgbSlip Slip() const;
  // Checks every member as Slip() does, NossoNumero excepted: a caller checks
  // a slip before the bank's number is drawn for it.
  void ValidaCampos() const;

private:
  friend class TgbGrupo;
  TgbSlip Monta(const QString &nossoNumero) const;
  QStringList instrucoes;
  QStringList registro;
  QString impressora;
};

#undef GB_MEMBRO
