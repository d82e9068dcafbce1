-- The database stamps who made a title and when, and completes a note's title: its
-- origin, local company, original due date and title species. A manual title of a company
-- that approves none is not pending: its approval situation stays empty (approved for its slip).
CREATE OR REPLACE FUNCTION kovra_fin.titulo_receber_criacao() RETURNS trigger LANGUAGE plpgsql AS $$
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
  IF NEW.sequencial_especie_titulo IS NULL THEN
    NEW.sequencial_especie_titulo := (SELECT sequencial_especie_titulo FROM kovra_fin.especie_cobranca
                                       WHERE id_especie_cobranca = NEW.id_especie_cobranca);
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS titulo_receber_criacao ON kovra_fin.titulo_receber;
CREATE TRIGGER titulo_receber_criacao BEFORE INSERT ON kovra_fin.titulo_receber
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.titulo_receber_criacao();
