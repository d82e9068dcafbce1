-- Stand-ins the payable titles of the incoming invoice call, and the database's own link of a
-- settled advance to the note that takes it.

-- KOVRA_FIN.COMPLEMENTO_TITULO: the number of the note's next title: the note's number (with
-- the complement text and number when the note has a complement), a slash and the title's
-- place among the note's own titles.
CREATE OR REPLACE FUNCTION kovra_fin.complemento_titulo(p_sequencial_nota_entrada numeric, p_complemento_titulo varchar,
    p_numero_complemento numeric, OUT p_complemento_titulo_numero varchar)
LANGUAGE plpgsql AS $$
DECLARE
  v_nota varchar;
  v_quantos numeric;
BEGIN
  SELECT n.nota_entrada::varchar INTO v_nota FROM kovra_mat.nota_entrada n
   WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF p_numero_complemento IS NOT NULL THEN
    v_nota := v_nota || coalesce(p_complemento_titulo, ' a ') || p_numero_complemento::varchar;
  END IF;
  SELECT count(*) INTO v_quantos FROM kovra_fin.titulo_pagar t
   WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada AND t.origem = 'M';
  p_complemento_titulo_numero := v_nota || '/' || (v_quantos + 1)::varchar;
END $$;

-- KOVRA_MAT.F_EMPENHO_SOLICITACAO: the commitment of a purchase order (null without one).
CREATE OR REPLACE FUNCTION kovra_mat.f_empenho_solicitacao(p_numero numeric, p_ano numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT o.codigo_empenho FROM kovra_mat.ordem_compra o
   WHERE o.numero_ordem_compra = p_numero AND o.ano_ordem_compra = p_ano;
$$;

-- KOVRA_FIN.PKG_TITULO_PAGAR.ATUALIZAIMPOSTOTITULODATAPGTO: the withheld taxes' titles of the
-- note fall due with the first of the note's own titles left (nothing changes without one).
CREATE OR REPLACE FUNCTION kovra_fin."pkg_titulo_pagar.atualizaimpostotitulodatapgto"(p_sequencial_nota_entrada numeric,
    p_seq_tributacao_entrada numeric, p_codigo_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_vencimento oracle.date;
BEGIN
  SELECT min(t.data_vencimento) INTO v_vencimento FROM kovra_fin.titulo_pagar t
   WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada AND t.sequencial_tributacao_entrada IS NULL
     AND t.origem = 'M';
  IF v_vencimento IS NULL THEN
    RETURN;
  END IF;
  UPDATE kovra_fin.titulo_pagar t SET data_vencimento = v_vencimento
   WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada AND t.sequencial_tributacao_entrada IS NOT NULL
     AND t.data_baixa IS NULL AND (p_codigo_empresa IS NULL OR t.codigo_empresa = p_codigo_empresa);
END $$;

-- KOVRA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO: what the supplier was asked to give
-- back of an advance, the value of the refund receivables linked to it (0 without any).
CREATE OR REPLACE FUNCTION kovra_fin."pkg_adiantamento_fornecedor.valor_ressarcimento"(p_id_adiantamento_fornecedor numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(r.valor), 0) FROM kovra_fin.adiantamento_resarcimento a
    JOIN kovra_fin.titulo_receber r ON r.sequencial_titulo_receber = a.sequencial_titulo_receber
   WHERE a.id_adiantamento_fornecedor = p_id_adiantamento_fornecedor;
$$;

-- A settled advance or contract title that gets a note's key pays that note with what is
-- still open of it, at most what the note still lacks; the link is the note's due date.
CREATE OR REPLACE FUNCTION kovra_fin.titulo_pagar_vincula_nota() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
  v_aberto numeric;
  v_falta numeric;
BEGIN
  IF NEW.sequencial_nota_entrada IS NULL OR NEW.sequencial_nota_entrada IS NOT DISTINCT FROM OLD.sequencial_nota_entrada
     OR NEW.origem NOT IN ('A', 'T') OR NEW.data_baixa IS NULL THEN
    RETURN NEW;
  END IF;
  SELECT NEW.valor - coalesce(sum(v.valor_pago), 0) INTO v_aberto FROM kovra_mat.vencimentos_nota v
   WHERE v.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
  SELECT n.valor_total - coalesce((SELECT sum(v.valor_pago) FROM kovra_mat.vencimentos_nota v
                                    WHERE v.sequencial_nota_entrada = n.sequencial_nota_entrada), 0)
    INTO v_falta FROM kovra_mat.nota_entrada n WHERE n.sequencial_nota_entrada = NEW.sequencial_nota_entrada;
  INSERT INTO kovra_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, codigo_fornecedor, valor_pago, valor)
  VALUES (NEW.sequencial_nota_entrada, NEW.sequencial_titulo_pagar, NEW.codigo_fornecedor,
          greatest(least(v_aberto, coalesce(v_falta, 0)), 0), NEW.valor)
  ON CONFLICT (sequencial_nota_entrada, sequencial_titulo_pagar) DO NOTHING;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS titulo_pagar_vincula_nota ON kovra_fin.titulo_pagar;
CREATE TRIGGER titulo_pagar_vincula_nota AFTER UPDATE OF sequencial_nota_entrada ON kovra_fin.titulo_pagar
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.titulo_pagar_vincula_nota();
