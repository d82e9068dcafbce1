-- The database stamps who made a title and when, and completes a note's title: its
-- origin, local company, original due date, and what its collection species gives it and it
-- lacks: its title species, commitment, bank and current account (the species' account, else
-- its account by collection species of the title's company, else its bank's account), so that
-- its slip can be made. A manual title of a company that approves none is not pending: its
-- approval situation stays empty (approved for its slip).
CREATE OR REPLACE FUNCTION kovra_fin.titulo_receber_criacao() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
  e kovra_fin.especie_cobranca%ROWTYPE;
BEGIN
  IF NEW.manual = 1 AND NEW.situacao_aprovacao = 'P'
     AND NOT EXISTS (SELECT 1 FROM kovra_fin.parametros p WHERE p.codigo_empresa = NEW.codigo_empresa
                        AND p.obrig_aprov_receber_manuais = 1) THEN
    NEW.situacao_aprovacao := NULL;
  END IF;
  NEW.usuario_criacao := coalesce(NEW.usuario_criacao, upper(session_user::text));
  NEW.data_criacao := coalesce(NEW.data_criacao, localtimestamp(0)::oracle.date);
  IF NEW.origem IS NULL AND NEW.sequencial_nota_saida IS NOT NULL THEN NEW.origem := 'F'; END IF;
  NEW.codigo_empresa_local := coalesce(NEW.codigo_empresa_local, NEW.codigo_empresa);
  NEW.data_vencimento_original := coalesce(NEW.data_vencimento_original, NEW.data_vencimento);
  SELECT * INTO e FROM kovra_fin.especie_cobranca WHERE id_especie_cobranca = NEW.id_especie_cobranca;
  IF NOT FOUND THEN
    RETURN NEW;
  END IF;
  NEW.sequencial_especie_titulo := coalesce(NEW.sequencial_especie_titulo, e.sequencial_especie_titulo);
  NEW.codigo_empenho := coalesce(NEW.codigo_empenho, e.codigo_empenho);
  IF NEW.sequencial_conta_corrente IS NULL THEN
    NEW.sequencial_conta_corrente := coalesce(
      e.sequencial_conta_corrente,
      (SELECT min(x.sequencial_conta_corrente) FROM kovra_fin.conta_corrente_especie x
         JOIN kovra_fin.conta_corrente c ON c.sequencial_conta_corrente = x.sequencial_conta_corrente
        WHERE x.id_especie_cobranca = e.id_especie_cobranca AND c.codigo_empresa = NEW.codigo_empresa
          AND coalesce(NEW.codigo_banco, e.codigo_banco, c.codigo_banco) = c.codigo_banco),
      (SELECT b.sequencial_conta_corrente FROM kovra_fin.banco b WHERE b.codigo_banco = coalesce(NEW.codigo_banco, e.codigo_banco)));
  END IF;
  NEW.codigo_banco := coalesce(NEW.codigo_banco, e.codigo_banco,
                               (SELECT c.codigo_banco FROM kovra_fin.conta_corrente c
                                 WHERE c.sequencial_conta_corrente = NEW.sequencial_conta_corrente));
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS titulo_receber_criacao ON kovra_fin.titulo_receber;
CREATE TRIGGER titulo_receber_criacao BEFORE INSERT ON kovra_fin.titulo_receber
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.titulo_receber_criacao();
