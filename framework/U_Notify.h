#pragma once
// The outgoing-mail queue. The modules never send mail themselves: they queue
// messages in KOVRA.NOTIFICACAO (files in KOVRA.NOTIFICACAO_ANEXO), not yet
// sent, and a sender outside the modules delivers them. TF_Notify is the shared
// front end: callers hand it recipient entities with their message variables,
// the user writes the message and picks recipients and files; or callers build
// their own notification records and call notificar.
#include "C_Form5.h"
#include "C_PesquisaGlobal2.h"
#include "DBGrids.h"
#include "DBTables.h"
#include "MemData.h"
#include "cxGrid.h"

#include <memory>
#include <utility>
#include <vector>

// Named objects in the order they were added (a string list with objects). An
// object may sit in several lists: it lives as long as one of them holds it.
template <class T>
class TListaObjetos {
public:
  int Count() const { return int(itens.size()); }
  const QString &Strings(int index) const { return itens.at(size_t(index)).first; }
  T *Objects(int index) const { return itens.at(size_t(index)).second.get(); }
  const std::shared_ptr<T> &Shared(int index) const { return itens.at(size_t(index)).second; }
  // Names are compared without regard to case; -1 when absent.
  int IndexOf(const QString &name) const {
    for (size_t i = 0; i < itens.size(); ++i)
      if (itens[i].first.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
  }
  int Add(const QString &name, std::shared_ptr<T> object) {
    itens.emplace_back(name, std::move(object));
    return Count() - 1;
  }
  void Delete(int index) { itens.erase(itens.begin() + index); }
  void Clear() { itens.clear(); }

private:
  std::vector<std::pair<QString, std::shared_ptr<T>>> itens;
};

// A message variable ("<CLIENTE_RAZAO_SOCIAL>") and its value.
class TTag {
public:
  TTag(const QVariant &variavel = {}, const QVariant &valor = {}) : variavel(variavel), valor(valor) {}
  QVariant variavel;
  QVariant valor;
};

// A recipient entity (KOVRA_VEN.ENTIDADE) with its message variables.
class TEntidade {
public:
  QVariant idEntidade;
  TListaObjetos<TTag> ListaTags;  // tag text -> tag

  void adicionarTag(std::shared_ptr<TTag> tag);
  void adicionarTag(const QVariant &variavel, const QVariant &valor);
};

class TAnexo {
public:
  QVariant nomeArquivo;
  QVariant caminhoArquivo;
  QVariant tamanhoArquivo;  // display text
  QVariant idEntidade;      // 0: for every recipient, otherwise for that entity only
};

// One message to queue.
class TNotificacoes {
public:
  QVariant chave;         // key of the record the message is about
  QVariant tabela;        // the table of that key ("KOVRA_VEN.ENTIDADE")
  QVariant remetente;
  QVariant destinatario;  // addresses separated by ";"
  QVariant assunto;
  QVariant mensagem;
  QVariant nome;          // recipient name, for messages
  QVariant codigoEmpresa;
  QVariant idProcesso;
  TListaObjetos<TAnexo> ListaAnexos;  // file name -> attachment
  std::shared_ptr<TEntidade> Entidade = std::make_shared<TEntidade>();
};

using TListaEntidades = TListaObjetos<TEntidade>;
using TListaNotificacoes = TListaObjetos<TNotificacoes>;

class TF_Notify : public TF_Single_Form5 {
public:
  explicit TF_Notify(TComponent *AOwner);

  TSpeedButton *btnEnviar;
  TPanel *pnlMensagem;
  TLabel *lblRemetente, *lblAssunto, *lblMensagem;
  TComboBox *cbRemetente;
  TEdit *edtAssunto;
  TSpeedButton *btnLocalizarAssunto;
  TMemo *memoMensagem;
  TPanel *pnlAnexos;
  TButton *btnAnexarArquivo, *btnRemoverAnexo;
  TDBGrid *gridAnexos;
  TFDMemTable *memAnexos;
  TDataSource *dsAnexos;
  TGroupBox *gbDestinatarios;
  TPanel *pnlBotoesDestinatarios;
  TButton *btnSelecionarTodos, *btnDesmarcarTodos, *btnInverterSelecao, *btnEmailDestinatario;
  TcxGrid *cxGridDestinatarios;
  TcxGridDBTableView *cxGridDestinatariosDBTableView1;
  TQuery *qryDestinatarios;
  TDataSource *dsDestinatarios;
  TQuery *qryRemetentes;
  TOpenDialog *OpenDialog1;

  // Prepares the form for one mailing; the caller may then add attachments and shows it.
  void gerenciarNotificacoes(double idTipoProcesso, const QString &tabela, const TListaEntidades &ListaEntidade,
                             double vCodigoEmpresa, bool vExibiListaAnexos);
  // Keeps a copy of the attachment for that entity (0: every recipient); false,
  // with a warning, when a file of that name is already attached.
  bool adicionarAnexo(const TAnexo &anexo, double idEntidade);
  void removerAnexo(const QString &arquivo);
  // Queues every record, each message with its attachments or not at all. True
  // when every one was queued.
  bool notificar(const TListaNotificacoes &pListaNotificacoes);
  // Stops at the first record without message, sender, subject or a valid address list.
  bool validarListaDeEmail(const TListaNotificacoes &pListaNotificacoes);
  void alimentarGridDestinatario(const TListaEntidades &ListaEntidade);
  void alimentarListaNotificacoes();
  // Every tag, in list order, replaced by its value, ignoring case.
  static QString SubstituiVariavelMensagem(const TListaObjetos<TTag> &ListaTags, const QString &mensagemOriginal);
  static QString getTamanhoArquivoFormatado(const QString &Caminho);
  // The size in bytes, -1 when the file does not exist.
  static qint64 TamanhoArquivoBytes(const QString &arquivo);

  void FormShow(TComponent *Sender) override;
  void btnEnviarClick(TComponent *Sender);
  void btnEmailDestinatarioClick(TComponent *Sender);
  void btnLocalizarAssuntoClick(TComponent *Sender);
  void btnAnexarArquivoClick(TComponent *Sender);
  void btnRemoverAnexoClick(TComponent *Sender);
  void gridAnexosDblClick(TComponent *Sender);
  void btnSelecionarTodosClick(TComponent *Sender);
  void btnDesmarcarTodosClick(TComponent *Sender);
  void btnInverterSelecaoClick(TComponent *Sender);

private:
  void cadastrarEmailsEntidade();
  bool possuiDestinatarioSelecionado();
  static bool validarEmail(const QString &email);
  static QString formatarTamanhoArquivo(qint64 tamanho);
  // The address type of the notification process: "FI" for 1, "CP" for 2, else `outro`.
  QString tipoEmailProcesso(const QString &outro) const;
  void marcarDestinatarios(const std::function<int(int)> &selecionado);
  void listarAnexo(const TAnexo &anexo);
  void inserirNotificacao(const TNotificacoes &notificacao, double id);
  // The module's lookup dialog, or one of this form's own when the module has none.
  TF_PesquisaGlobal2 *Pesquisa();

  double idProcesso = 0;
  double codigoEmpresa = 0;
  QString vTabela;
  TListaNotificacoes listaNotificacoes;
  TListaObjetos<TAnexo> listaAnexos;
  TListaEntidades ListaEntidades;
  std::shared_ptr<TNotificacoes> notificacoes;
  TF_PesquisaGlobal2 *pesquisaPropria = nullptr;
};
