#pragma once
// The bank-slip form: never shown. A caller creates it, sets its public fields,
// fills the key list of its notes (9) or titles (10) and calls one operation:
// each title gets its bank number, its slip composed, rendered to PDF and
// stored with its typed line, its e-mail queued; the run's slips are then
// opened or printed as one PDF. The e-document managers are above this unit:
// they register what the form asks of them (GerenciadorBoleto).
#include <DBTables.h>
#include <Forms.h>
#include <SysUtils.h>

#include "ProcedimentoExportado.h"  // ErroCarregandoDll, which the managers raise and catch

#include <QDateTime>
#include <QSet>
#include <QStringList>
#include <memory>

class TgbTitulo;
class TCustomReport;
class TCobreBemXContaCorrente;

enum TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };


// What the form reads of an e-document manager on screen; each manager sets
// its pointer while its form exists.
class TGerenciadorBoleto {
 public:
  virtual ~TGerenciadorBoleto() = default;
  virtual bool Exibindo() const = 0;
  // The stand-alone slip variant serves a manager whose NF-e or NFS-e tab shows.
  virtual bool AbaNFeVisivel() const = 0;
  virtual bool AbaNFSeVisivel() const = 0;
  virtual void exibirLog(const QString &Texto, TColor Cor) = 0;
};
extern TGerenciadorBoleto *GerenciadorBoletoDocumentos;  // the document-manager back end
extern TGerenciadorBoleto *GerenciadorBoletoComponente;  // the component back end

class TF_eDocImpressaoBoleto : public TForm {
 public:
  explicit TF_eDocImpressaoBoleto(TComponent *AOwner);
  ~TF_eDocImpressaoBoleto() override;

  double Empresa = 0;
  int Faturamento = 0;  // 1: the invoicing run; no merged print at the end
  int Imprimir = 1;     // 1 print the run's slips, 0 open them
  bool ImpressaoBoletoPelaTelaTituloReceber = false;
  double ID_SERASA_PEFIN_ITEM = 0;
  int NotaDevolucao = 0;
  bool VDivergenciaHomologacao = false;
  int EnviaBoletoApenasSeNaoExistir() const { return FEnviaBoletoApenasSeNaoExistir; }
  void SetEnviaBoletoApenasSeNaoExistir(int Value) { FEnviaBoletoApenasSeNaoExistir = Value; }

  TQuery *Q_Impressao_Boleto_Laser, *Q_ParametrosFinanceiro, *Q_Parametros, *Q_DadosCedente, *Q_AgenciaBoleto,
      *Q_Observacao_Banco, *Q_Duplicata;
  // The standard trade-bill report over Q_Duplicata (notes of key list 8).
  TCustomReport *ppRpDuplicata;
  TgbTitulo *gbBoleto;

  bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
  // Whether the notes of key list 9 have a title the send would make a slip of: the same
  // titles GerenciarGeracaoBoleto reads, so a send without one can skip its slip step.
  bool ExisteBoletoDasNotas();
  // Origem "A": the titles of the notes of key list 9; any other: the titles of
  // key list 10. Operacao "N" e-mails a stored slip again, any other reuses it.
  bool GerarBoleto(const QString &Origem, const QString &Operacao, int OpcaoValor, const QDateTime &DataBase,
                   const QString &Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);
  // A temporary copy of the title's current slip; empty without one.
  QString carregarBoleto(double SequencialTitulo);
  bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar);
  bool ImprimeBoletosGerados(const QStringList &Boletos);
  bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString &Caminho, bool Enviar);
  bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar) {
    return GerarNotificacaoEnvioBoleto(SequencialTitulo, QString(), Enviar);
  }
  // The title's bank number: drawn in the caller's open transaction, which it
  // neither commits nor rolls back, else by one statement that commits itself.
  QString GeraNossoNumero(double SequencialTitulo);

  QString sql_boleto_laser, sql_boleto_avulso;

 private:
  int FEnviaBoletoApenasSeNaoExistir = 0;
  QString Metodo_Faturamento, Calculo_Mora, Calculo_Multa;
  QString NumeroBoletoTitulo;
  // The COM print of an account marked for CobreBemX: its object and image folder.
  std::unique_ptr<TCobreBemXContaCorrente> CobreBemX;
  QString CaminhoExe;
  QString V_DadosAgenciaBoleto, V_PostoAgencia, V_ObservacaoBoleto;
  // The accounts ("bank/account") whose range warning this run or batch already showed: once
  // per account, not once per title, also when the titles list makes its slips one by one.
  QSet<QString> FaixasAvisadas;

  // Fails by the form's rule: raised while the titles list runs its batch,
  // otherwise shown and the run ends with a silent abort.
  [[noreturn]] void Falha(const QString &Mensagem);
  void EscolheSql(const QString &Origem);
  void GravaBoletoGerado(const QString &Arquivo, const QString &Origem, const QStringList &Mensagem,
                         const QString &LocalPagamento, const QStringList &Linhas, const QString &LinhaDigitavel,
                         const QString &Justificativa, double Titulo);
  bool ExisteBoletoTitulo(double Titulo);
  void CriaRelatorioDuplicata();
  TGerenciadorBoleto *GerenciadorExibido() const;
};

extern TF_eDocImpressaoBoleto *F_eDocImpressaoBoleto;

// The standard trade bills of the notes of key list 8 in the report preview (none without bills).
void ImprimeDuplicatasPadrao();
