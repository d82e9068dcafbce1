CREATE OR REPLACE FUNCTION kovra_mat.situacao_fornecedor(p_codigo_fornecedor numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN bloqueado = 1 THEN 'B' ELSE situacao END FROM kovra_mat.fornecedor
   WHERE codigo_fornecedor = p_codigo_fornecedor
$$;

-- A title-updating occurrence writes its complement on the title and keeps the value it
-- replaced; deleting it (newest first) puts that value back.
CREATE OR REPLACE FUNCTION kovra_fin.aplica_ocorrencia_pagar() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  o kovra_fin.ocorrencia_pagar%ROWTYPE;
  t kovra_fin.titulo_pagar%ROWTYPE;
BEGIN
  SELECT * INTO o FROM kovra_fin.ocorrencia_pagar
   WHERE id_ocorrencia_pagar = CASE WHEN TG_OP = 'DELETE' THEN OLD.id_ocorrencia_pagar ELSE NEW.id_ocorrencia_pagar END;
  IF NOT FOUND OR coalesce(o.atualiza_titulo, 0) <> 1 THEN
    RETURN CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'INSERT' THEN
    SELECT * INTO t FROM kovra_fin.titulo_pagar WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar FOR UPDATE;
    IF o.tipo_complemento = 'C' AND o.campo_modificacao = 'U' THEN
      NEW.valor_anterior := t.numero_titulo;
      UPDATE kovra_fin.titulo_pagar SET numero_titulo = NEW.complemento WHERE sequencial_titulo_pagar = t.sequencial_titulo_pagar;
    ELSIF o.tipo_complemento = 'C' AND o.campo_modificacao = 'R' THEN
      NEW.valor_anterior := t.numero_titulo_banco;
      UPDATE kovra_fin.titulo_pagar SET numero_titulo_banco = NEW.complemento WHERE sequencial_titulo_pagar = t.sequencial_titulo_pagar;
    ELSIF o.tipo_complemento = 'D' AND o.campo_modificacao = 'V' THEN
      NEW.valor_anterior := to_char(t.data_vencimento, 'DDMMYYYY');
      UPDATE kovra_fin.titulo_pagar SET data_vencimento = to_date(NEW.complemento, 'DDMMYYYY')
       WHERE sequencial_titulo_pagar = t.sequencial_titulo_pagar;
    END IF;
    RETURN NEW;
  END IF;
  IF o.tipo_complemento = 'C' AND o.campo_modificacao = 'U' THEN
    UPDATE kovra_fin.titulo_pagar SET numero_titulo = OLD.valor_anterior WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  ELSIF o.tipo_complemento = 'C' AND o.campo_modificacao = 'R' THEN
    UPDATE kovra_fin.titulo_pagar SET numero_titulo_banco = OLD.valor_anterior WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  ELSIF o.tipo_complemento = 'D' AND o.campo_modificacao = 'V' AND OLD.valor_anterior IS NOT NULL THEN
    UPDATE kovra_fin.titulo_pagar SET data_vencimento = to_date(OLD.valor_anterior, 'DDMMYYYY')
     WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  END IF;
  RETURN OLD;
END $$;
DROP TRIGGER IF EXISTS aplica_ocorrencia_pagar ON kovra_fin.historico_ocorrencia;
CREATE TRIGGER aplica_ocorrencia_pagar BEFORE INSERT OR DELETE ON kovra_fin.historico_ocorrencia
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.aplica_ocorrencia_pagar();

-- The account a commitment posts to in a company: the commitment's code where the company,
-- or a company it is a branch of, has an account of that number.
CREATE OR REPLACE FUNCTION kovra_fin.procura_conta_empenho(p_codigo_empenho varchar, p_codigo_empresa numeric,
    p_codigo_objeto_custo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT min(c.conta) FROM kovra_fis.conta_contabil c
   WHERE c.conta = p_codigo_empenho
     AND (c.codigo_empresa = p_codigo_empresa
          OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM kovra_fis.filial f WHERE f.codigo_empresa_filial = p_codigo_empresa))
$$;

-- Stand-in of KOVRA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR: the title's lines
-- made anew from the table's percentages of its value, the last line taking the cents left.
CREATE OR REPLACE FUNCTION kovra_ger."pkg_tabela_rateio_item.incluir_custo_titulo_pagar"(p_id_tabela_rateio numeric,
    p_sequencial_titulo_pagar numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_valor numeric;
  v_ultimo numeric;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kovra_ger.tabela_rateio WHERE id_tabela_rateio = p_id_tabela_rateio) THEN
    RAISE EXCEPTION 'Tabela de rateio % não cadastrada!', p_id_tabela_rateio;
  END IF;
  SELECT valor INTO v_valor FROM kovra_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar FOR UPDATE;
  DELETE FROM kovra_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  INSERT INTO kovra_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
      codigo_objeto_custo, valor, origem)
  SELECT nextval('kovra_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, i.codigo_empenho, i.codigo_objeto_custo,
         round(v_valor * i.percentual / 100, 2), 'T'
    FROM kovra_ger.tabela_rateio_item i WHERE i.id_tabela_rateio = p_id_tabela_rateio ORDER BY i.id_tabela_rateio_item;
  SELECT max(id_custo_titulo_pagar) INTO v_ultimo FROM kovra_fin.custo_titulo_pagar
   WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  UPDATE kovra_fin.custo_titulo_pagar SET valor = valor + (v_valor - (SELECT sum(valor) FROM kovra_fin.custo_titulo_pagar
           WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar))
   WHERE id_custo_titulo_pagar = v_ultimo;
END $$;
-- KOVRA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA: the purchase orders a note
-- delivers, as "year/number" joined by ", ".
CREATE OR REPLACE FUNCTION kovra_mat."pkg_ordem_compra_entregue.concatena_ordem_compra"(p_sequencial_nota_entrada numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(o.ano_ordem_compra || '/' || o.numero_ordem_compra, ', '
                    ORDER BY o.ano_ordem_compra, o.numero_ordem_compra)::varchar
    FROM kovra_mat.ordem_compra_entregue o WHERE o.sequencial_nota_entrada = p_sequencial_nota_entrada
$$;

-- A deleted title takes its own rows with it: its apportionment, modalities, occurrences,
-- attachments and the due-date rows of notes that pointed at it.
CREATE OR REPLACE FUNCTION kovra_fin.exclui_filhos_titulo_pagar() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM kovra_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  DELETE FROM kovra_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  DELETE FROM kovra_fin.historico_ocorrencia WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  DELETE FROM kovra_fin.titulo_pagar_anexos WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  DELETE FROM kovra_mat.vencimentos_nota WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
  RETURN OLD;
END $$;
DROP TRIGGER IF EXISTS exclui_filhos_titulo_pagar ON kovra_fin.titulo_pagar;
CREATE TRIGGER exclui_filhos_titulo_pagar BEFORE DELETE ON kovra_fin.titulo_pagar
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.exclui_filhos_titulo_pagar();
