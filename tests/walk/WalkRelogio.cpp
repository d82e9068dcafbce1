// The company's own day and hour on a desktop whose clock runs in UTC, as the database server's
// does: the plant (Goiás, -03:00) and its branch (Mato Grosso, -04:00), each logged into, read
// their day on the invoicing screen and the orders' list, their hour and offset in the manifest
// dialog, their day in the open titles' days late and their hour on a payable's creation stamp.
// Run in the evening (KOVRA_TEST_DATE=YYYY-MM-DDT01:30, 22:30 in Goiás and 21:30 in Cuiabá)
// the companies' day is not UTC's.
#include "DiaDoFaturista.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>

namespace {

class RelogioDaEmpresa : public DiaDoFaturista {
protected:
  // The desktop's own zone is UTC whatever the run's: nothing the clerk sees may come from it.
  void SetUp() override {
    zonaDoDesktop = qgetenv("TZ");
    qputenv("TZ", "UTC");
    tzset();
    DiaDoFaturista::SetUp();
  }
  void TearDown() override {
    DiaDoFaturista::TearDown();
    qputenv("TZ", zonaDoDesktop);
    tzset();
  }
  QByteArray zonaDoDesktop;
};

struct Empresa {
  int codigo;
  int horas;  // from UTC
  QString fuso;
};

const QString Mde = "F_Notas_Destinadas_Mde", Entrada = "F_Nota_Entrada_Novo", ListaPagar = "F_Titulo_Pagar",
              Pagar = "F_Titulo_Pagar_Detalhe";

TEST_F(RelogioDaEmpresa, CadaEmpresaLeSeuDiaESuaHoraNumDesktopEmUtc) {
  ASSERT_EQ(QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::currentDateTimeUtc()), 0);
  for (const Empresa &e : {Empresa{1, -3, "-03:00"}, Empresa{2, -4, "-04:00"}}) {
    SCOPED_TRACE("empresa " + std::to_string(e.codigo));
    // the company's wall clock, read by the test off the instant in the company's offset
    const auto local = [&] { return QDateTime::currentDateTimeUtc().toOffsetFromUtc(e.horas * 3600); };
    const QString hoje = local().date().toString("dd/MM/yyyy"), numero = QString("RELOGIO-%1").arg(e.codigo);
    empresa = e.codigo;
    EntraComo(usuario);
    QString criacao, hora;
    Caminha([&](Clerk &c) {
      c.Step(QString("relogio-%1-faturamento").arg(e.codigo));
      c.Menu("executa_faturamento");
      c.Window(venda::Fat);
      EXPECT_TRUE(c.Text(venda::Fat, "DataFinal").startsWith(hoje)) << c.Text(venda::Fat, "DataFinal").toStdString();
      c.Close(venda::Fat);
      c.Gone(venda::Fat);

      c.Step(QString("relogio-%1-pedidos").arg(e.codigo));
      c.Menu("ex_digitacao_pedido");
      c.Window(venda::Ped);
      for (const char *data : {"Data", "DataFinal"})
        EXPECT_TRUE(c.Text(venda::Ped, data).startsWith(hoje)) << data << " " << c.Text(venda::Ped, data).toStdString();
      c.Close(venda::Ped);
      c.Gone(venda::Ped);

      c.Step(QString("relogio-%1-manifesto").arg(e.codigo));
      c.Menu("Ex_F_Nota_Entrada_Novo");
      c.Window(Entrada);
      c.Tab(Entrada, "PageControl1", "Importação XML");
      ListaImportacaoXml(c, Entrada);
      const QStringList documentos = c.Column(Entrada, "view_ImportacaoXml", "Documento");
      ASSERT_FALSE(documentos.isEmpty());
      c.ClickCell(Entrada, "view_ImportacaoXml", "Documento", documentos.first(), "");
      c.Click(Entrada, "b_mde");
      c.Window(Mde);
      hora = local().toString("dd/MM/yyyy HH:mm");
      const QString evento = c.Text(Mde, "cxDataEvento");
      EXPECT_EQ(c.Text(Mde, "edFuso"), e.fuso);
      c.Grab();
      c.Close(Mde);
      c.Gone(Mde);
      c.Close(Entrada);
      c.Gone(Entrada);
      // the event's time proposed is the company's, to the minute it was read (or the one before)
      EXPECT_TRUE(evento.startsWith(hora) || evento.startsWith(local().addSecs(-60).toString("dd/MM/yyyy HH:mm")))
          << evento.toStdString() << " / " << hora.toStdString();

      c.Step(QString("relogio-%1-pagar").arg(e.codigo));
      c.Menu("ex_titulo_pagar");
      c.Window(ListaPagar);
      c.Click(ListaPagar, "B_Novo");
      c.Window(Pagar);
      c.Type(Pagar, "DBEdit1", numero);
      c.Type(Pagar, "DBEdit2", "131000");
      c.Type(Pagar, "DBDateEdit2", local().date().addDays(15).toString("dd/MM/yyyy"));
      c.Type(Pagar, "DBEdit7", "90,00");
      hora = local().toString("dd/MM/yyyy HH");
      c.Click(Pagar, "B_Grava");
      c.Gone(Pagar);
      c.Type(ListaPagar, "Word_Search", numero);
      c.Click(ListaPagar, "B_Pesquisa");
      c.ClickCell(ListaPagar, "DBGrid1", "Número", numero, "Número");
      c.Click(ListaPagar, "B_Altera");
      c.Window(Pagar);
      criacao = c.Text(Pagar, "DBText_CriacaoData");
      c.Grab();
      c.Close(Pagar);
      c.Gone(Pagar);
      c.Close(ListaPagar);
      c.Gone(ListaPagar);
    });
    // the payable's footer shows its stamp in the company's hour (it was saved in this hour, or
    // the minute it turned)
    EXPECT_TRUE(criacao.startsWith(hora) || criacao.startsWith(local().addSecs(-3600).toString("dd/MM/yyyy HH")))
        << criacao.toStdString() << " / " << hora.toStdString();

    // A title's days late count from the company's day, as the settlement reads them in the
    // clerk's session.
    PGconn *sessao = db.ConnectAs("faturista", "faturista");
    ASSERT_EQ(PQstatus(sessao), CONNECTION_OK);
    PQclear(PQexec(sessao, QString("select kovra.set_nls_parameters(), kovra.\"pkg_kovra.set_empresa\"(%1)")
                               .arg(e.codigo)
                               .toUtf8()
                               .constData()));
    PGresult *r = PQexec(sessao, "select dias_atraso, data_vencimento::date::text from kovra_fin.v_titulo_receber_aberto "
                                 "where data_vencimento < localtimestamp - interval '3 days' order by 1 limit 1");
    ASSERT_EQ(PQntuples(r), 1) << PQresultErrorMessage(r);
    const int dias = QString(PQgetvalue(r, 0, 0)).toInt();
    const QDate vencimento = QDate::fromString(PQgetvalue(r, 0, 1), "yyyy-MM-dd");
    PQclear(r);
    PQfinish(sessao);
    EXPECT_EQ(dias, vencimento.daysTo(local().date())) << vencimento.toString(Qt::ISODate).toStdString();
  }
}

}  // namespace
