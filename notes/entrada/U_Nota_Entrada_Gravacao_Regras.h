#pragma once
// What a save of an incoming invoice decides, apart from the screen: the checks in their fixed
// order (the first refusal ends them, with its text and the control at fault) and the fields the
// save completes. The caller reads the row and the header, answers the lookups as each check
// comes (a lookup not reached is not asked), and applies the decision: it writes what is set,
// then shows the refusal and aborts the post. Nothing here touches a widget or the database.
#include <Dialogs.h>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

class TDataSet;

// The category's switches the save reads (KOVRA_MAT.CATEGORIA_NOTA_ENTRADA; null reads 0).
struct TCategoriaGravacao {
  int devolucao = 0, exigeOrdemCompraAnimais = 0, ativa = 0, notaComplemento = 0, solicitaNumeroRecepcao = 0,
      imprimeNotaDevolucao = 0, utilizaPermissaoUsuario = 0, possuiRecepcaoFisica = 0;
  QString atualizaEstoqueEntrada;  // "S": the entry updates the stock
};
// The switches of the current row of a category query.
TCategoriaGravacao CategoriaGravacaoDe(TDataSet &linha);

// The parties of a note whose entity must be active, in the order they are checked.
enum TParteNota { ParteFornecedor, ParteCliente, ParteTransportadora, ParteSolicitante, NumeroPartes };

// The row and the header as the save finds them.
struct TNotaGravacao {
  bool inserindo = false;
  bool aberta = false;      // the header's button does not offer to reopen it
  bool fechando = false;    // SITUACAO becomes "F"
  bool deFechada = false;   // edited while it was closed
  bool importadaPelaApi = false;  // IMPORTACAO_ALBIRON_API
  bool importada = false;         // IMPORTADA = 1: the key is the XML's
  bool notaImportada = false;     // an import saves it unseen: no issuer check
  bool cabecalhoVisivel = true;   // the header is on screen: a key unlike the note refuses
  QString situacao;
  QString chave;            // CHAVE_ACESSO_NFE, trimmed
  QString erroChaveSefaz;   // what the authority said of the key, as the header keeps it
  QString serie;
  bool produtorRural = false;  // a rural producer's own NF-e (series 920 to 969)
  QString emitente;            // the issuer field's text, trimmed
  QString rotuloEmitente;      // its label
  bool parteInformada[NumeroPartes] = {};
  QString codigoModelo;        // CODIGO_MODELO_DOCUMENTO
  bool chaveHabilitada = false;  // the header takes a key
  QString uf;                  // UF_CLIENTE_FORNECEDOR
  QString cnpjEmpresa;         // digits of the company selected (empty for all)
  QDateTime dataEmissao;
  QDate dataEntrada;
  double numero = 0;           // NOTA_ENTRADA, as a number, as an integer and as shown
  int numeroInteiro = 0;
  QString numeroTexto;
  bool temComplemento = false;  // NOTA_COMPLEMENTO, as a number and as shown
  double complemento = 0;
  QString complementoTexto, serieComplemento;
  QString nomeCategoria;
  bool fluxoEntrada = false;   // the company's entry flow is "EN"
  bool temRecepcao = false;    // ID_RECEPCAO_PRODUTO
  bool planoContasUnificado = false;
  bool imprimeNota = false;    // the company prints it: its number is taken
  bool validaOrdemAnimais = false, temOrdemAnimais = false;
  double valorTotal = 0;
  bool timbrado = false;       // a country-5860 company's stamp typed
  bool contratoDespesa = false, temContrato = false;
  std::optional<QDate> vencimentoParcela;
  bool temOrigemFrete = false, temDestinoFrete = false;  // ORIGEM_FRETE, DESTINO_FRETE
};

// The lookups, each asked when its check comes.
class TConsultasGravacao {
public:
  virtual ~TConsultasGravacao() = default;
  virtual int Duplicadas() = 0;  // the same note but for the case of its species
  // Whether the clerk answers yes.
  virtual bool Confirma(const QString &Pergunta, TMsgDlgType Tipo) = 0;
  virtual bool ParteAtiva(TParteNota Parte) = 0;  // no row: not active
  virtual std::optional<TCategoriaGravacao> Categoria() = 0;
  // The supplier's DIFAL form, when it is active.
  virtual std::optional<QString> FornecedorAtivo() = 0;
  virtual bool ModeloEletronico() = 0;
  virtual std::optional<int> OrgaoSefaz() = 0;  // no state: nullopt
  virtual QString CNPJEmitente() = 0;
  virtual bool ValidaEmissaoCompra() = 0;
  virtual int OrdensPosteriores() = 0;  // delivered purchase orders issued after the note
  // Receptions of the note, or of the first note of its chain when it is a complement.
  virtual int Recepcoes(bool DaOrigem, int Devolucao) = 0;
  // The account check of the unified chart, which shows its own refusal: false when it refused.
  virtual bool ContaContabilAceita() = 0;
  virtual bool OrigemComplementoExiste() = 0;
  virtual QString SituacaoNfe() = 0;
  // The next number of the kind ("DS", "NEP", "NE"), taken in the save's transaction.
  virtual QVariant TomaNumero(const QString &Tipo) = 0;
  struct TTimbrado {
    QVariant id, validade;
  };
  virtual std::optional<TTimbrado> Timbrado() = 0;
  virtual bool UsuarioPodeUsarCategoria() = 0;
  struct TRecepcaoFisica {
    QString id;
    QDate data;
  };
  // By the note's number, or by the one just taken.
  virtual std::optional<TRecepcaoFisica> RecepcaoFisica(const std::optional<QVariant> &NumeroTomado) = 0;
  // At a close: whether the note's category as stored asks for each item's equipment, and then
  // whether a cost row of the note has no asset, or a fuel row no litres or no km.
  virtual bool CategoriaGravadaPedeEquipamento() = 0;
  virtual bool DistribuicaoSemBem() = 0;
  virtual bool CombustivelSemQuantidadeOuKm() = 0;
};

// The control a refusal gives the focus to (when the header is showing).
enum class TFocoGravacao { Nenhum, Emitente, Modelo, Chave, Serie };

struct TRecusaGravacao {
  // Empty: the clerk already saw why (answered no, or the account check spoke).
  QString mensagem;
  TMsgDlgType tipo = mtError;
  QString titulo;  // not empty: the titled box with this warning icon
  TFocoGravacao foco = TFocoGravacao::Nenhum;
};

struct TDecisaoGravacao {
  std::optional<TRecusaGravacao> recusa;
  // A warning shown without refusing (a key unlike the note saved with the header hidden).
  QString aviso;
  // What is set on the row, also when a later check refuses (the row keeps it in edit).
  std::optional<QString> formaCalculoDifal;
  bool limpaChave = false;
  std::optional<QString> origem;
  std::optional<QString> situacao;
  std::optional<QVariant> numero;
  std::optional<TConsultasGravacao::TTimbrado> timbrado;
  std::optional<QDate> dataEntrada;
};

TDecisaoGravacao DecideGravacaoEntrada(const TNotaGravacao &Nota, TConsultasGravacao &Consultas);
