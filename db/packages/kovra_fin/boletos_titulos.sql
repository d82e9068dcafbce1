-- KOVRA_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO: 1 when the title carries its company's
-- withdrawal-from-bank instruction (the sales parameter's cancellation instruction).
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.possui_retirada_banco"(p_sequencial_titulo_receber numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
    SELECT 1 FROM kovra_fin.titulo_receber t
      JOIN kovra_ven.parametros p ON p.codigo_empresa = t.codigo_empresa
      JOIN kovra_fin.instrucao_titulo i ON i.sequencial_titulo_receber = t.sequencial_titulo_receber
                                       AND i.id_instrucao_cobranca = p.codigo_instrucao_cancelamento
     WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber) THEN 1 ELSE 0 END::numeric
$$;

-- KOVRA_FIN.PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR: the new title of a substitute ("S") or
-- complementary ("C") slip, a copy of the source with the chosen number, account, species,
-- bank, current account and due date, for the source's updated ("VT") or open ("VA") value and
-- without bank number or slip. The source is settled by the conversion (origin "B"), whose two
-- items name source and new title.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.gera_titulo_complementar"(
    p_sequencial_titulo_receber numeric, p_numero_titulo varchar, p_conta_contabil varchar,
    p_especie_cobranca numeric, p_banco numeric, p_conta_corrente numeric, p_data_vencimento oracle.date,
    p_origem_processo varchar, p_tipo_valor varchar) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  t kovra_fin.titulo_receber%ROWTYPE;
  novo numeric := nextval('kovra_fin.sq_titulo_receber');
  conversao numeric := nextval('kovra_fin.sq_conversao_titulo_receber');
BEGIN
  SELECT * INTO t FROM kovra_fin.titulo_receber WHERE sequencial_titulo_receber = p_sequencial_titulo_receber FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'ORA-20301: Título a receber % não encontrado.', p_sequencial_titulo_receber;
  END IF;
  IF t.data_baixa IS NOT NULL THEN
    RAISE EXCEPTION 'ORA-20302: O título % já está baixado.', t.numero_titulo;
  END IF;
  t.valor := CASE WHEN p_tipo_valor = 'VA' THEN kovra_fin."pkg_titulo_receber.valor_aberto"(p_sequencial_titulo_receber)
                  ELSE kovra_fin."pkg_titulo_receber.valor_atualizado"(p_sequencial_titulo_receber) END;
  t.sequencial_titulo_receber := novo;
  t.numero_titulo := p_numero_titulo;
  t.codigo_empenho := p_conta_contabil;
  t.id_especie_cobranca := p_especie_cobranca;
  t.codigo_banco := p_banco;
  t.sequencial_conta_corrente := nullif(p_conta_corrente, 0);
  t.seq_conta_correspondente := NULL;
  t.data_emissao := trunc(oracle.sysdate());
  t.data_vencimento := p_data_vencimento;
  t.data_vencimento_original := p_data_vencimento;
  t.numero_titulo_banco := NULL;
  t.linha_digitavel_boleto := NULL;
  t.abatimento := NULL;
  t.valor_recebido := NULL;
  INSERT INTO kovra_fin.titulo_receber SELECT t.*;
  INSERT INTO kovra_fin.conversao_titulo_receber (sequencial_conversao, data) VALUES (conversao, oracle.sysdate());
  INSERT INTO kovra_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_receber, tipo,
      sequencial_titulo_origem, sequencial_titulo_destino, origem)
  VALUES (conversao, p_sequencial_titulo_receber, 'O', p_sequencial_titulo_receber, novo, 'B'),
         (conversao, novo, 'D', p_sequencial_titulo_receber, novo, 'B');
  UPDATE kovra_fin.titulo_receber SET data_baixa = trunc(oracle.sysdate())
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
  RETURN novo;
END $$;

-- KOVRA_FIN.PKG_TITULO_RECEBER.EXCLUI_TITULO_COMPLEMENTAR: undoes the source's slip conversions:
-- the titles they generated go, the source is open again. A generated title with a stored
-- slip is refused.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_receber.exclui_titulo_complementar"(p_sequencial_titulo_receber numeric)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE c record;
BEGIN
  FOR c IN SELECT DISTINCT sequencial_conversao, sequencial_titulo_destino FROM kovra_fin.item_conversao_receber
            WHERE sequencial_titulo_origem = p_sequencial_titulo_receber AND origem = 'B' AND tipo = 'O' LOOP
    IF EXISTS (SELECT 1 FROM kovra_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = c.sequencial_titulo_destino) THEN
      RAISE EXCEPTION 'ORA-20303: O título gerado % já possui boleto.', c.sequencial_titulo_destino;
    END IF;
    DELETE FROM kovra_fin.item_conversao_receber WHERE sequencial_conversao = c.sequencial_conversao;
    DELETE FROM kovra_fin.conversao_titulo_receber WHERE sequencial_conversao = c.sequencial_conversao;
    DELETE FROM kovra_fin.instrucao_titulo WHERE sequencial_titulo_receber = c.sequencial_titulo_destino;
    DELETE FROM kovra_fin.titulo_receber WHERE sequencial_titulo_receber = c.sequencial_titulo_destino;
    UPDATE kovra_fin.titulo_receber SET data_baixa = NULL WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
  END LOOP;
END $$;

-- KOVRA_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN: the temporary title that carries the slip of
-- a credit-bureau item: a copy of the item's first title with the item's value, dates, number,
-- bank number, species, bank and account; its key is kept on the item and returned.
CREATE OR REPLACE FUNCTION kovra_fin."pkg_serasa_pefin_item.gera_boleto_pefin"(p_id_serasa_pefin_item numeric)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  i kovra_fin.serasa_pefin_item%ROWTYPE;
  t kovra_fin.titulo_receber%ROWTYPE;
  novo numeric := nextval('kovra_fin.sq_titulo_receber');
BEGIN
  SELECT * INTO i FROM kovra_fin.serasa_pefin_item WHERE id_serasa_pefin_item = p_id_serasa_pefin_item FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'ORA-20311: Item PEFIN % não encontrado.', p_id_serasa_pefin_item;
  END IF;
  SELECT tr.* INTO t FROM kovra_fin.titulo_receber tr
   WHERE tr.sequencial_titulo_receber = (SELECT min(d.sequencial_titulo_receber) FROM kovra_fin.serasa_pefin_item_documento d
                                          WHERE d.id_serasa_pefin_item = p_id_serasa_pefin_item);
  IF NOT FOUND THEN
    RAISE EXCEPTION 'ORA-20312: O item PEFIN % não tem títulos.', p_id_serasa_pefin_item;
  END IF;
  t.sequencial_titulo_receber := novo;
  t.codigo_empresa := coalesce(i.codigo_empresa, t.codigo_empresa);
  t.codigo_cliente := coalesce(i.codigo_cliente, t.codigo_cliente);
  t.numero_titulo := coalesce(i.numero_titulo, t.numero_titulo);
  t.numero_titulo_banco := i.numero_titulo_banco;
  t.valor := i.valor_boleto;
  t.data_emissao := coalesce(i.data_emissao, trunc(oracle.sysdate()));
  t.data_vencimento := i.data_vencimento;
  t.data_vencimento_original := i.data_vencimento;
  t.id_especie_cobranca := coalesce(i.id_especie_cobranca, t.id_especie_cobranca);
  t.codigo_banco := coalesce(i.codigo_banco, t.codigo_banco);
  t.sequencial_conta_corrente := coalesce(i.sequencial_conta_corrente, t.sequencial_conta_corrente);
  t.seq_conta_correspondente := NULL;
  t.data_baixa := NULL;
  t.abatimento := NULL;
  t.valor_recebido := NULL;
  t.linha_digitavel_boleto := NULL;
  t.codigo_autorizacao_fornecedor := NULL;
  t.situacao_aprovacao := NULL;
  INSERT INTO kovra_fin.titulo_receber SELECT t.*;
  UPDATE kovra_fin.serasa_pefin_item SET sequencial_titulo_gerado = novo WHERE id_serasa_pefin_item = p_id_serasa_pefin_item;
  RETURN novo;
END $$;
