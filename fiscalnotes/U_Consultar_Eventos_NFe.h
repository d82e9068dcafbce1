#pragma once
// "Consultar Eventos NF-e": one NF-e with the events stored for it; a search fetches the
// events the document-manager server or the tax authority knows and stores the new ones,
// and the XML of the ticked events is saved into a folder.
#include <Buttons.h>
#include <ComCtrls.h>
#include <DBCtrls.h>
#include <DBGrids.h>
#include <DBTables.h>
#include <Forms.h>
#include <StdCtrls.h>

class TF_Consultar_Eventos_NFe : public TForm {
public:
  explicit TF_Consultar_Eventos_NFe(TComponent *AOwner);

  TToolBar *ToolBar1;
  TSpeedButton *B_Visualiza, *B_Imprime, *B_Exportar;
  TSpeedButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao;
  TPanel *pnlNota, *pnlSelecao;
  TGroupBox *gbCancelamento;
  TDBGrid *DBGrid1;
  TQuery *Q_NFe, *Q_Eventos, *Q_ParametrosEDoc;
  TUpdateSQL *UPD_Eventos;
  TDataSource *DS_NFe, *DS_Eventos;
  QString ServerURL, e_delimitador;

  // Opens the note and its events and shows the screen modally.
  void ConsultaEventosNFe(double id_nota_fiscal);
  void LocalizarEventosManager();
  void LocalizarEventosComponente();

  void FormShow(TComponent *Sender);
  void B_VisualizaClick(TComponent *Sender);
  void B_ImprimeClick(TComponent *Sender);
  void B_ExportarClick(TComponent *Sender);
  // The ticks of every row: 1, 0, or -1 to invert them.
  void MarcaEventos(int Valor);

  // One record of the server's event view: its fields, empty ones in their place.
  static QList<QStringList> RegistrosEventos(const QString &Retorno, const QString &Delimitador);

private:
  struct TEventoNovo {
    QVariant handle;
    QDateTime dataHora;
    QString tipo, protocolo, situacao, motivo;
    QByteArray xml;
  };
  // Stores the events not yet known (by handle, or by protocol without one) in one
  // transaction, the note locked so that a search beside it stores each event once.
  void GravaEventos(const std::vector<TEventoNovo> &eventos);
};

extern TF_Consultar_Eventos_NFe *F_Consultar_Eventos_NFe;
