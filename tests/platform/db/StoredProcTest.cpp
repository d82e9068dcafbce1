// TStoredProc over the PL/pgSQL stand-ins: IN, OUT, IN OUT, function results,
// package members, parameters read from the server or defined by the code.
#include "DbFixture.h"

namespace {

// Each test runs against routines that SetUp replaces with small known bodies, so every expected
// value can be worked out from the SQL here.
class StoredProc : public DbFixture {
protected:
  void SetUp() override {
    DbFixture::SetUp();
    // The drops come first because PostgreSQL's create or replace cannot change a function's
    // result type or turn a procedure into a function. They give no argument list, which works
    // only while the name has a single overload. The package member is one quoted identifier with
    // a dot inside it, in schema kovra_ven.
    testDb.Exec(R"(
      drop procedure kovra_ven.atualiza_hist_credito_cliente;
      create function kovra_ven.atualiza_hist_credito_cliente(p_codigo_cliente numeric, inout p_atualizou numeric,
          p_empresa_local numeric) language plpgsql as $$
      begin
        if p_codigo_cliente > 0 then p_atualizou := p_atualizou + p_empresa_local; end if;
      end $$;
      create or replace function kovra_nfe.descricao_situacao_telas(inout situacao varchar, out cor_label varchar)
      language plpgsql as $$
      begin
        situacao := 'Situação ' || situacao;
        cor_label := 'clWindowText';
      end $$;
      drop function kovra_ven."pkg_boletim_pedido_refaturado.quantidaderefaturamento";
      create function kovra_ven."pkg_boletim_pedido_refaturado.quantidaderefaturamento"(p_id numeric,
          p_data oracle.date, out p_quantidade_refaturar numeric, out p_dia varchar) language plpgsql as $$
      begin
        p_quantidade_refaturar := p_id * 2;
        p_dia := to_char(p_data, 'DD/MM/YYYY');
      end $$;
      drop function kovra_mat.gerar_numero_nfe;
      create function kovra_mat.gerar_numero_nfe(p_empresa numeric, p_tipo varchar) returns numeric
      language plpgsql as $$ begin return p_empresa * 1000 + length(p_tipo); end $$;
      create function kovra_mat.falha(p_texto varchar) returns void language plpgsql as $$
      begin raise exception 'ORA-20001: %', p_texto; end $$;
    )");
  }
  // Returns the procedure unprepared: the caller either runs Prepare to have the parameters read
  // from the server, or creates them itself before ExecProc.
  std::unique_ptr<TStoredProc> Proc(const QString &name) {
    auto sp = std::make_unique<TStoredProc>();
    sp->SetDatabaseName("Data_Base");
    sp->SetStoredProcName(name);
    return sp;
  }
};

TEST_F(StoredProc, InOutParametersReadFromTheServer) {
  auto sp = Proc("KOVRA_VEN.ATUALIZA_HIST_CREDITO_CLIENTE");
  sp->Prepare();
  ASSERT_EQ(sp->ParamCount(), 3);
  // The routine declares its parameters in lower case; they come back in upper case, and the
  // lookup below finds them in either.
  EXPECT_EQ(sp->Params()[0]->Name(), "P_CODIGO_CLIENTE");
  EXPECT_EQ(sp->ParamByName("p_atualizou")->ParamType(), ptInputOutput);
  EXPECT_EQ(sp->ParamByName("P_EMPRESA_LOCAL")->DataType(), ftFloat);
  sp->ParamByName("P_CODIGO_CLIENTE")->SetAsFloat(10);
  sp->ParamByName("P_ATUALIZOU")->SetAsFloat(0);
  sp->ParamByName("P_EMPRESA_LOCAL")->SetAsFloat(1);
  sp->ExecProc();
  EXPECT_EQ(sp->ParamByName("P_ATUALIZOU")->AsFloat(), 1);
  // Nothing is set between the runs, so the first result is the second input: 0 + 1 = 1, then 1 +
  // 1 = 2.
  sp->ExecProc();  // the IN OUT value goes back in
  EXPECT_EQ(sp->ParamByName("P_ATUALIZOU")->AsFloat(), 2);
}

TEST_F(StoredProc, OutputsOfProceduresAndPackageMembers) {
  auto sit = Proc("KOVRA_NFE.DESCRICAO_SITUACAO_TELAS");
  sit->Prepare();
  EXPECT_EQ(sit->ParamByName("COR_LABEL")->ParamType(), ptOutput);
  sit->ParamByName("SITUACAO")->SetAsString("D");
  sit->ExecProc();
  EXPECT_EQ(sit->ParamByName("SITUACAO")->AsString(), "Situação D");
  EXPECT_EQ(sit->ParamByName("COR_LABEL")->AsString(), "clWindowText");

  // Parameters defined by the code, a three-part package member, a date input.
  auto qty = Proc("KOVRA_VEN.PKG_BOLETIM_PEDIDO_REFATURADO.QUANTIDADEREFATURAMENTO");
  // No Prepare here: these four definitions are all the call has to go by, and p_id 21 doubles to
  // 42.
  qty->Params().CreateParam(ftFloat, "p_id", ptInput)->SetAsFloat(21);
  // The routine formats only day, month and year, so the 8:00 does not show in P_DIA.
  qty->Params().CreateParam(ftDateTime, "p_data", ptInput)->SetAsDateTime(QDateTime(QDate(2024, 12, 25), QTime(8, 0)));
  qty->Params().CreateParam(ftFloat, "p_quantidade_refaturar", ptOutput);
  qty->Params().CreateParam(ftString, "p_dia", ptOutput);
  qty->ExecProc();
  EXPECT_EQ(qty->ParamByName("P_QUANTIDADE_REFATURAR")->AsFloat(), 42);
  EXPECT_EQ(qty->ParamByName("P_DIA")->AsString(), "25/12/2024");
}

TEST_F(StoredProc, FunctionResultAndErrors) {
  auto fn = Proc("KOVRA_MAT.GERAR_NUMERO_NFE");
  fn->Prepare();
  ASSERT_EQ(fn->ParamCount(), 3);
  // The return value takes position 0 under the name Result, which is why two declared arguments
  // count as three.
  EXPECT_EQ(fn->Params()[0]->ParamType(), ptResult);
  fn->ParamByName("P_EMPRESA")->SetAsFloat(3);
  fn->ParamByName("P_TIPO")->SetAsString("S'; drop table x;--");
  fn->ExecProc();
  // 3 * 1000 plus the 19 characters of P_TIPO; a quote that ended the literal early would change
  // the length or break the call.
  EXPECT_EQ(fn->ParamByName("Result")->AsFloat(), 3019);  // the text went as data

  auto fail = Proc("KOVRA_MAT.FALHA");
  fail->Prepare();
  fail->ParamByName("P_TEXTO")->SetAsString("Título bloqueado");
  try {
    fail->ExecProc();
    FAIL() << "the routine's error was lost";
  } catch (const EDBEngineError &e) {
    EXPECT_TRUE(e.Message().contains("ORA-20001: Título bloqueado")) << e.Message().toStdString();
  }
  // An unknown routine is reported by Prepare, before any ExecProc.
  EXPECT_THROW(Proc("KOVRA_MAT.NAO_EXISTE")->Prepare(), EDatabaseError);
}

}  // namespace
