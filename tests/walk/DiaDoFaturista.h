#pragma once
// The world of the walk, as scripts/run.sh gives it to a clerk: a database built like the
// demo (a clone of the template), every stand-in of kovra-sandbox on free ports with the
// demo's service addresses pointed at them, the fiscal components' settings files and the
// demo company's certificate, a print folder standing for every printer, and the host's
// main window logged in as "faturista" (or another demo login) with both modules loaded
// from the build.
#include "Clerk.h"
#include "FakeTaxAuthority.h"
#include "HostSession.h"
#include "MainWindow.h"
#include "TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

class DiaDoFaturista : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // Runs the walk; a failed step fails the test, naming itself.
  void Caminha(const std::function<void(Clerk &)> &walk);
  // The host left and started again, logged in as another demo login (between two walks).
  void EntraComo(const QString &outro);
  // Cadastros > Configurações do Sistema as the office's administrator (the host entered again
  // as his login, then as this walk's again): the day the automatic entry-tax rules start from,
  // typed (dd/mm/aaaa) and saved, the status line saying so.
  void LigaImpostoEntradaAutomatico(const QString &inicio);
  // Cadastros > Configurações do Sistema as the administrator: the fields typed ("Edit_…") or
  // ticked ("Check_…", "1" ticked) and saved, the status line saying so.
  void ConfiguraSistema(const std::vector<std::pair<QString, QString>> &campos);
  // Cadastros > Parâmetros das Empresas as the administrator: the company's row, the box
  // ticked ("Check_…") and saved, the status line saying so.
  void MarcaParametroDaEmpresa(int empresa, const QString &caixa);
  // What the administrator of the registers does between the clerk's steps: logged in as him,
  // the walk; then the clerk again.
  void ComoAdministrador(const std::function<void(Clerk &)> &walk);
  // What the flows wrote, read back as the administrator.
  QString Banco(const QString &sql) const { return db.Scalar(sql); }
  // The files printed so far (names in the print folder).
  QStringList Impressos() const;
  // The page grid of a text-printer job of the print folder (its name without extension).
  QString Pagina(const QString &trabalho) const;
  // Opções > Impressão por nome with the stand-alone notes' list open: the layout, then the
  // notes (the dialog grabbed), printing from the preview where the layout opens one; the page
  // grid of the run's job, the print folder's Trabalho-th.
  QString ImprimeNotaAvulsaPorNome(Clerk &c, const QString &Layout, const QString &Notas, int Trabalho,
                                   bool Previa = false);
  // The text of a PDF as pdftotext reads it.
  static QString TextoDoPdf(const QString &arquivo);
  // The tax authority's stand-in, to be told how to answer.
  FakeTaxAuthority &Autoridade() const;
  // What a print says on screen, while it shows (the modules' print layer shows it).
  static QString Aviso(Clerk &c);
  // The files the print folder holds that `antes` did not, once there are some.
  QStringList NovosImpressos(Clerk &c, const QStringList &antes, const QString &oque) const;
  // The first page of a printed PDF as a PNG beside the grabs, and its text.
  QString FolhaImpressa(const QString &pdf, const QString &png) const;
  // The main window's status line says what the save did.
  void Avisou(Clerk &c, const QString &aviso);
  // Cadastros > Transportadoras and Veículos: a carrier, its truck, whose plate is refused once
  // in no known form, and its trailer; the truck's code.
  QString RegistraTransportadoraEVeiculo(Clerk &c);
  // The invoiced note of the load list sent from its e-document manager and authorised, then
  // its DANFE printed from the preview (steps "nfe-" and "danfe-" and the page's PNG named by
  // quem), the invoicing screen open: the page's text.
  QString DanfeAutorizado(Clerk &c, const QString &romaneio, const QString &quem);
  // In the open component manager, the DANFE of the ticked note previewed and printed from the
  // preview, the preview closed: the page's text (its PNG named by png).
  QString ImprimeDanfePelaPrevia(Clerk &c, const QString &png);

  TestDatabase db;
  QString usuario = "faturista";  // the demo login the host logs in with (its password is the same)
  int empresa = 1;                // the company chosen at login
  QTemporaryDir programa, sandboxDados;
  QString pasta;       // build/walk/<test>: grabs
  QString impressoes;  // build/walk/<test>/impressao: KOVRA_PRINT_TO
  std::map<QString, std::shared_ptr<void>> sandbox;  // by service name
  std::unique_ptr<HostSession> session;
  std::unique_ptr<MainWindow> janela;
  std::unique_ptr<Clerk> clerk;

private:
  void Entra();
  void Sai();
};

// A new correction letter typed on the letter screen `tela` and sent, seen in its list
// under its event number.
void EnviaCarta(Clerk &c, const QString &tela, const QString &texto, const QString &numero);
// On the incoming invoices' screen `entrada`, its "Importação XML" tab open: the documents of the
// last 60 days listed (the tab opens on today's; the demo's came in over the last days).
void ListaImportacaoXml(Clerk &c, const QString &entrada);
// On the incoming invoices' screen `entrada`, its "Importação XML" tab open: the "ciência" of
// the operation of the listed document `documento`, manifested. Returns what the result box
// says.
QString ManifestaCiencia(Clerk &c, const QString &entrada, const QString &documento);
// Whether the warning that an account's range of slip numbers nears its end shows.
bool FaixaAcabando(Clerk &c);
// Waits for the message holding `mensagem`, leaving by "Ok" every warning of a range of slip
// numbers near its end that a slip made on the way shows first (the message is not answered);
// the number of warnings left.
int PassaAvisosDaFaixa(Clerk &c, const QString &mensagem, int timeoutMs = 120000);
// Vendas > Nota Avulsa > Novo: a new note's header on `natureza` for `cliente`; the note's window
// stays open. Returns the note's number.
QString NovaNotaAvulsa(Clerk &c, const QString &natureza, const QString &cliente);
// Vendas > Nota Avulsa > Novo, the stand-alone notes' list open: a note on nature 90001 for
// customer 1002 on payment condition 1, with 2 boxes (20,5 kg at the price) of the product on IPI
// situation 53 and PIS 07, in the steps <passo>-nova and <passo>-item; the note's window stays
// open. Returns the note's number.
QString DigitaNotaAvulsa(Clerk &c, const QString &passo, const QString &produto = "1001", const QString &preco = "14,5");

// The host's registers (menu "Cadastros").
namespace cadastro {
// Cadastros > the register, "Novo": its editor's name.
QString Novo(Clerk &c, const QString &menu, const QString &lista);
// Cadastros > the register, the row whose `coluna` reads `chave`, "Altera": its editor's name.
QString Altera(Clerk &c, const QString &menu, const QString &lista, const QString &coluna, const QString &chave);
// The fields typed (an edit, "Edit_…") or chosen (a list, "Lista_…"), in order.
void Preenche(Clerk &c, const QString &janela, const std::vector<std::pair<QString, QString>> &campos);
// "Grava" on an editor that saves, and "Sair" of its register.
void GravaEFecha(Clerk &c, const QString &lista);
// Cadastros > Clientes > "Novo": a company ("Jurídica") or a person ("Física"), the fields
// typed, then agent 2001's, who sells in the region given, paying by slip at sight; the editor
// stays open.
void NovoCliente(Clerk &c, const QString &pessoa, const QString &regiao,
                 const std::vector<std::pair<QString, QString>> &campos);
}  // namespace cadastro

// A sale of the plant (company 1) as the clerk takes it through the screens: the order, its
// load list, the expedition, the invoicing and the e-document manager.
namespace venda {
inline const QString Fat = "F_Faturamento", Grade = "cxGrid1DBTableView1", Ped = "F_DigitacaoPedido",
                     Rom = "F_AdicionaPedidoRomaneio", Edoc = "F_eDoc_Nativo", Notas = "DBTVRomaneio";
// Orders: the browser opened from the menus, and its "Novo".
void NovoPedido(Clerk &c);
// The orders' browser opened from the menus, and in it a new order of agent 2001 to the
// customer, 100 kg of loin (or the quantity of the product at the price) sold from stock or made
// to order, closed from its button; its number.
QString DigitaEFechaPedido(Clerk &c, const QString &cliente, const QString &tipoVenda, const QString &produto = "72001",
                           const QString &quantidade = "100", const QString &preco = "42,90");
// The order's browser on the order, "&Gerar Romaneio", the order added by ">" to a new load
// list (none numbered before an order joins it).
void AdicionaAoRomaneio(Clerk &c, const QString &numero);
// A host screen of the menus on one row of its list, its action taken with the message it
// answers; the row leaves the list, the screen is closed.
void NaTelaDoHost(Clerk &c, const QString &menu, const QString &tela, const QString &coluna, const QString &chave,
                  const QString &botao, const QString &mensagem);
// The order on a new load list of its own (of the weight the list shows, as "100,000 KG"),
// sent to expedition ("Enviar Expedição" says so); the load list's number.
QString RomaneioEnviado(Clerk &c, const QString &numero, const QString &peso);
// The plant's expedition (the host's) loads the truck as the order was made.
void Carrega(Clerk &c, const QString &romaneio);
// The invoicing screen from the menus, listing the load lists of the situations ticked.
void Faturamento(Clerk &c, std::initializer_list<const char *> situacoes);
// The pending load list's detail: truck, seal, carrier and departure time typed, closed and saved.
void FechaRomaneio(Clerk &c, const QString &romaneio, const QString &placa, const QString &horario);
// The load list ticked on the invoicing screen, and no other.
void MarcaSo(Clerk &c, const QString &romaneio);
// The one load list ticked and invoiced: "Faturar" confirmed and done.
void Fatura(Clerk &c, const QString &romaneio);
// The e-document manager of the load list, ticked alone.
void Gerenciador(Clerk &c, const QString &romaneio);
// The pending load list's detail closed on the truck, its state and plate (and its trailer's
// plate, if any) and the carrier, leaving at ten, and saved.
void FechaNoVeiculo(Clerk &c, const QString &romaneio, const QString &veiculo, const QString &transportadora,
                    const QString &carreta = {});
// The NF-e's situation of the load list's note (a query).
QString SituacaoDaNFe(const QString &romaneio);
}  // namespace venda
