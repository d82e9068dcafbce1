CREATE OR REPLACE FUNCTION kovra_fin.movimento_bancario_chaves() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  NEW.sequencial_movimento_bancario := coalesce(NEW.sequencial_movimento_bancario, NEW.sequencial_movimento);
  NEW.sequencial_movimento := NEW.sequencial_movimento_bancario;
  NEW.especie := coalesce(NEW.codigo_especie_movimento::varchar, NEW.especie);
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS movimento_bancario_chaves ON kovra_fin.movimento_bancario;
CREATE TRIGGER movimento_bancario_chaves BEFORE INSERT OR UPDATE ON kovra_fin.movimento_bancario
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.movimento_bancario_chaves();
-- A cheque's dates are days; the older due date that the order screens read follows the
-- cheque's due date.
CREATE OR REPLACE FUNCTION kovra_fin.cheque_pre_vencimento() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  NEW.data := trunc(NEW.data);
  NEW.vencimento_original := trunc(NEW.vencimento_original);
  NEW.vencimento := trunc(NEW.vencimento);
  NEW.data_devolucao := trunc(NEW.data_devolucao);
  IF TG_OP = 'UPDATE' AND NEW.vencimento IS NOT DISTINCT FROM OLD.vencimento
     AND NEW.data_vencimento IS DISTINCT FROM OLD.data_vencimento THEN
    NEW.vencimento := NEW.data_vencimento;
  END IF;
  NEW.vencimento := coalesce(NEW.vencimento, NEW.data_vencimento);
  NEW.data_vencimento := NEW.vencimento;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS cheque_pre_vencimento ON kovra_fin.cheque_pre;
CREATE TRIGGER cheque_pre_vencimento BEFORE INSERT OR UPDATE ON kovra_fin.cheque_pre
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.cheque_pre_vencimento();

CREATE OR REPLACE FUNCTION kovra_fin.recebimento_valores() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  NEW.valor_bruto := coalesce(NEW.valor_bruto, NEW.valor);
  NEW.valor := NEW.valor_bruto;
  -- a settlement is the login's that writes it, and stays his
  IF TG_OP = 'UPDATE' AND kovra.regras_valem() THEN
    NEW.usuario := OLD.usuario;
  ELSIF TG_OP = 'INSERT' AND kovra.regras_valem() THEN
    NEW.usuario := upper(session_user::text);
  END IF;
  NEW.usuario := coalesce(NEW.usuario, upper(session_user::text));
  IF TG_TABLE_NAME = 'recebimento_titulo' THEN
    NEW.sequencial_movimento_bancario := coalesce(NEW.sequencial_movimento_bancario, NEW.sequencial_movimento);
    NEW.sequencial_movimento := NEW.sequencial_movimento_bancario;
    NEW.juros := coalesce(NEW.acrescimo1, NEW.juros);
    NEW.despesas := coalesce(NEW.acrescimo2, NEW.despesas);
    NEW.desconto := coalesce(NEW.desconto1, NEW.desconto);
    NEW.abatimento := coalesce(NEW.desconto2, NEW.abatimento);
    NEW.data_criacao := coalesce(NEW.data_criacao, oracle.sysdate());
  ELSIF TG_TABLE_NAME = 'recebimento_titulo_cheque' THEN
    NEW.id_recebimento_titulo_cheque := coalesce(NEW.id_recebimento_titulo_cheque, NEW.sequencial_recebimento_cheque);
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS recebimento_valores ON kovra_fin.recebimento_titulo;
CREATE TRIGGER recebimento_valores BEFORE INSERT OR UPDATE ON kovra_fin.recebimento_titulo
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.recebimento_valores();
DROP TRIGGER IF EXISTS recebimento_valores ON kovra_fin.recebimento_fatura;
CREATE TRIGGER recebimento_valores BEFORE INSERT OR UPDATE ON kovra_fin.recebimento_fatura
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.recebimento_valores();
DROP TRIGGER IF EXISTS recebimento_valores ON kovra_fin.recebimento_titulo_cheque;
CREATE TRIGGER recebimento_valores BEFORE INSERT OR UPDATE ON kovra_fin.recebimento_titulo_cheque
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.recebimento_valores();

-- A title's received value, settlement date, type and user as its settlement rows give them:
-- the received value is the sum of their net values; the title is settled once their gross
-- values cover its value less the abatement, by the type, on the date and by the user of the
-- latest row; a title the slip conversion replaced is settled on the conversion's day; a title
-- that received nothing and whose note was cancelled is settled by the cancellation, on its
-- day, in the name of who cancelled, by the settlement type of cancellations (tipo 'N').
CREATE OR REPLACE FUNCTION kovra_fin.baixa_de_recebimentos(p_titulo numeric, OUT valor_recebido numeric,
    OUT data_baixa oracle.date, OUT codigo_tipo_baixa numeric, OUT usuario_baixa varchar)
LANGUAGE plpgsql STABLE AS $$
DECLARE
  r record;
  ultimo record;
  t record;
BEGIN
  SELECT sum(valor_liquido) liquido, sum(valor_bruto) bruto, count(*) linhas INTO r FROM (
    SELECT valor_liquido, valor_bruto FROM kovra_fin.recebimento_titulo WHERE sequencial_titulo_receber = p_titulo
    UNION ALL SELECT valor_liquido, valor_bruto FROM kovra_fin.recebimento_fatura WHERE sequencial_titulo_receber = p_titulo
    UNION ALL SELECT valor_liquido, valor_bruto FROM kovra_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = p_titulo
  ) x;
  -- (rows of one day: the one written last; every reading picks the same)
  SELECT x.data, x.codigo_tipo_baixa, x.usuario INTO ultimo FROM (
    SELECT f.data, f.codigo_tipo_baixa, f.usuario, 1 o, f.sequencial_recebimento k FROM kovra_fin.recebimento_titulo f
     WHERE f.sequencial_titulo_receber = p_titulo
    UNION ALL SELECT f.data, f.codigo_tipo_baixa, f.usuario, 2, f.sequencial_recebimento_fatura FROM kovra_fin.recebimento_fatura f
     WHERE f.sequencial_titulo_receber = p_titulo
    UNION ALL SELECT f.data, f.codigo_tipo_baixa, f.usuario, 3, f.id_recebimento_titulo_cheque FROM kovra_fin.recebimento_titulo_cheque f
     WHERE f.sequencial_titulo_receber = p_titulo
  ) x ORDER BY x.data DESC, x.o, x.k DESC LIMIT 1;
  SELECT tr.valor, tr.abatimento INTO t FROM kovra_fin.titulo_receber tr WHERE tr.sequencial_titulo_receber = p_titulo;
  IF r.linhas > 0 THEN
    valor_recebido := r.liquido;
    IF coalesce(r.bruto, 0) >= coalesce(t.valor, 0) - coalesce(t.abatimento, 0) - 0.005 THEN
      data_baixa := oracle.trunc(ultimo.data);
      codigo_tipo_baixa := ultimo.codigo_tipo_baixa;
      usuario_baixa := ultimo.usuario;
    END IF;
  END IF;
  IF data_baixa IS NULL THEN
    SELECT oracle.trunc(c.data) INTO data_baixa FROM kovra_fin.item_conversao_receber i
      JOIN kovra_fin.conversao_titulo_receber c ON c.sequencial_conversao = i.sequencial_conversao
     WHERE i.sequencial_titulo_origem = p_titulo AND i.origem = 'B' AND i.tipo = 'O'
     ORDER BY c.data DESC LIMIT 1;
  END IF;
  IF data_baixa IS NULL AND coalesce(valor_recebido, 0) = 0 THEN
    -- (settled only when every note of the title is cancelled)
    SELECT oracle.trunc(max(coalesce(nf.data_cancelamento, s.data_emissao))),
           max(coalesce(nf.usuario_cancelamento, s.usuario_cancelamento))
      INTO data_baixa, usuario_baixa
      FROM kovra_mat.nota_saida s LEFT JOIN kovra_nfe.nota_fiscal nf ON nf.id_nota_fiscal = s.id_nota_fiscal
     WHERE s.sequencial_nota_saida = (SELECT tr.sequencial_nota_saida FROM kovra_fin.titulo_receber tr
                                       WHERE tr.sequencial_titulo_receber = p_titulo)
        OR s.sequencial_nota_saida IN (SELECT rl.sequencial_nota_saida FROM kovra_fin.relacionamento_titulo_receber rl
                                        WHERE rl.sequencial_titulo_receber = p_titulo)
    HAVING bool_and(s.situacao IS NOT DISTINCT FROM 'C');
    IF data_baixa IS NOT NULL THEN
      SELECT min(b.codigo_tipo_baixa) INTO codigo_tipo_baixa FROM kovra_fin.tipo_baixa b WHERE b.tipo = 'N';
    END IF;
  END IF;
END $$;

-- The title follows its settlement rows.
CREATE OR REPLACE FUNCTION kovra_fin.titulo_segue_recebimentos(p_titulo numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  b record;
BEGIN
  b := kovra_fin.baixa_de_recebimentos(p_titulo);
  UPDATE kovra_fin.titulo_receber SET valor_recebido = b.valor_recebido, data_baixa = b.data_baixa,
         codigo_tipo_baixa = b.codigo_tipo_baixa, usuario_baixa = b.usuario_baixa
   WHERE sequencial_titulo_receber = p_titulo;
END $$;
CREATE OR REPLACE FUNCTION kovra_fin.recebimento_atualiza_titulo() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP IN ('UPDATE', 'DELETE') THEN PERFORM kovra_fin.titulo_segue_recebimentos(OLD.sequencial_titulo_receber); END IF;
  IF TG_OP IN ('INSERT', 'UPDATE') THEN PERFORM kovra_fin.titulo_segue_recebimentos(NEW.sequencial_titulo_receber); END IF;
  RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS recebimento_atualiza_titulo ON kovra_fin.recebimento_titulo;
CREATE TRIGGER recebimento_atualiza_titulo AFTER INSERT OR UPDATE OR DELETE ON kovra_fin.recebimento_titulo
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.recebimento_atualiza_titulo();
DROP TRIGGER IF EXISTS recebimento_atualiza_titulo ON kovra_fin.recebimento_fatura;
CREATE TRIGGER recebimento_atualiza_titulo AFTER INSERT OR UPDATE OR DELETE ON kovra_fin.recebimento_fatura
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.recebimento_atualiza_titulo();
DROP TRIGGER IF EXISTS recebimento_atualiza_titulo ON kovra_fin.recebimento_titulo_cheque;
CREATE TRIGGER recebimento_atualiza_titulo AFTER INSERT OR UPDATE OR DELETE ON kovra_fin.recebimento_titulo_cheque
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.recebimento_atualiza_titulo();

-- Cancelling a conversion: each origin title loses its conversion settlement, each new
-- title goes. It cancels a settlement: asked of a user who may cancel them, it runs as the
-- routines do, whose deletes the settlement rows' rule lets through.
CREATE OR REPLACE FUNCTION kovra_fin.item_conversao_desfaz() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM kovra_fin.confere_cancelar_liquidacao();
  DELETE FROM kovra_fin.recebimento_fatura f
   WHERE f.sequencial_titulo_receber = OLD.sequencial_titulo_origem
     AND f.codigo_tipo_baixa IN (SELECT codigo_tipo_baixa FROM kovra_fin.tipo_baixa WHERE tipo = 'V');
  DELETE FROM kovra_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = OLD.sequencial_titulo_destino
     AND NOT EXISTS (SELECT 1 FROM kovra_fin.item_conversao_receber i
                      WHERE i.sequencial_titulo_destino = OLD.sequencial_titulo_destino
                        AND i.sequencial_conversao <> OLD.sequencial_conversao);
  RETURN OLD;
END $$;
DROP TRIGGER IF EXISTS item_conversao_desfaz ON kovra_fin.item_conversao_receber;
CREATE TRIGGER item_conversao_desfaz AFTER DELETE ON kovra_fin.item_conversao_receber
  FOR EACH ROW WHEN (OLD.origem IS DISTINCT FROM 'B') EXECUTE FUNCTION kovra_fin.item_conversao_desfaz();
DROP TRIGGER IF EXISTS descarta_sessoes_encerradas ON kovra_fin.work_recebimento_sessao;
CREATE TRIGGER descarta_sessoes_encerradas BEFORE INSERT ON kovra_fin.work_recebimento_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION kovra.descarta_sessoes_encerradas();
