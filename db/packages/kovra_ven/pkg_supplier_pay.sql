-- Stand-in of KOVRA_VEN.PKG_SUPPLIER_PAY, the database's door to the Supplier Pay
-- service: each call is recorded in KOVRA_VEN.SUPPLIER_PAY_CHAMADA, and a note listed in
-- KOVRA_VEN.SUPPLIER_PAY_RECUSA for the operation is refused with its message.
CREATE OR REPLACE FUNCTION kovra_ven."pkg_supplier_pay.registra"(p_operacao varchar, p_id_nota_fiscal numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_mensagem varchar;
BEGIN
  SELECT mensagem INTO v_mensagem FROM kovra_ven.supplier_pay_recusa
   WHERE operacao = p_operacao AND id_nota_fiscal = p_id_nota_fiscal;
  IF FOUND THEN
    RAISE EXCEPTION 'ORA-20001: %', coalesce(v_mensagem, 'Supplier Pay recusou a operação');
  END IF;
  INSERT INTO kovra_ven.supplier_pay_chamada (operacao, id_nota_fiscal) VALUES (p_operacao, p_id_nota_fiscal);
END $$;

CREATE OR REPLACE FUNCTION kovra_ven."pkg_supplier_pay.revalidarpreautorizacao"(p_id_nota_fiscal numeric)
RETURNS void LANGUAGE sql AS $$ SELECT kovra_ven."pkg_supplier_pay.registra"('revalidarpreautorizacao', p_id_nota_fiscal) $$;
CREATE OR REPLACE FUNCTION kovra_ven."pkg_supplier_pay.enviarfaturamento"(p_id_nota_fiscal numeric)
RETURNS void LANGUAGE sql AS $$ SELECT kovra_ven."pkg_supplier_pay.registra"('enviarfaturamento', p_id_nota_fiscal) $$;
CREATE OR REPLACE FUNCTION kovra_ven."pkg_supplier_pay.solicitarboletos"(p_id_nota_fiscal numeric)
RETURNS void LANGUAGE sql AS $$ SELECT kovra_ven."pkg_supplier_pay.registra"('solicitarboletos', p_id_nota_fiscal) $$;
CREATE OR REPLACE FUNCTION kovra_ven."pkg_supplier_pay.cancelarfaturamento"(p_id_nota_fiscal numeric)
RETURNS void LANGUAGE sql AS $$ SELECT kovra_ven."pkg_supplier_pay.registra"('cancelarfaturamento', p_id_nota_fiscal) $$;
