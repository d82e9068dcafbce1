-- A payable once paid (settled, with a paid value or a payment row) stays, and keeps its
-- settlement; its payments stay and keep their amounts (a cancelled payment is a reversal,
-- kovra_fin.estorno_pagamento). The supplier's bank account of a payable, on the title and on
-- its payment modalities, changes only while the title is neither approved nor endorsed nor
-- paid. The rules bind every login but the cluster's superuser.

CREATE OR REPLACE FUNCTION kovra_fin.titulo_pagar_travado(p_titulo numeric, OUT descricao text, OUT pago boolean,
    OUT aprovado boolean)
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT format('o título a pagar %s', coalesce(t.numero_titulo, t.sequencial_titulo_pagar::text)),
         t.data_baixa IS NOT NULL OR coalesce(t.valor_pago, 0) <> 0
           OR EXISTS (SELECT 1 FROM kovra_fin.pagamento_titulo p WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar),
         coalesce(t.situacao_aprovacao, '') IN ('A', 'V')
    FROM kovra_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_titulo
$$;

-- Refuses a change of the supplier's account of an approved or paid title.
CREATE OR REPLACE FUNCTION kovra_fin.confere_conta_fornecedor(p_titulo numeric) RETURNS void
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  t record;
BEGIN
  t := kovra_fin.titulo_pagar_travado(p_titulo);
  IF t.pago OR t.aprovado THEN
    RAISE EXCEPTION 'Regra do título pago: a conta bancária do fornecedor d% só muda antes da aprovação e do pagamento.',
      t.descricao USING ERRCODE = '23001';
  END IF;
END $$;

CREATE OR REPLACE FUNCTION kovra_fin.protege_titulo_pagar() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  t record;
BEGIN
  IF NOT kovra.regras_valem() THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  t := kovra_fin.titulo_pagar_travado(OLD.sequencial_titulo_pagar);
  IF TG_OP = 'DELETE' THEN
    IF t.pago THEN
      RAISE EXCEPTION 'Regra do título pago: % está pago e não se exclui.', t.descricao USING ERRCODE = '23001';
    END IF;
    RETURN OLD;
  END IF;
  IF t.pago AND (OLD.data_baixa, coalesce(OLD.valor_pago, 0), OLD.usuario_baixa, OLD.codigo_tipo_baixa, OLD.valor)
                IS DISTINCT FROM
                (NEW.data_baixa, coalesce(NEW.valor_pago, 0), NEW.usuario_baixa, NEW.codigo_tipo_baixa, NEW.valor) THEN
    RAISE EXCEPTION 'Regra do título pago: % está pago: o seu valor e a sua baixa não mudam; um pagamento se cancela por estorno.',
      t.descricao USING ERRCODE = '23001';
  END IF;
  IF (OLD.codigo_banco_fornecedor, OLD.codigo_agencia_fornecedor, OLD.digito_agencia_fornecedor,
      OLD.conta_corrente_fornecedor, OLD.digito_conta_fornecedor, OLD.id_conta_corrente_entidade)
     IS DISTINCT FROM
     (NEW.codigo_banco_fornecedor, NEW.codigo_agencia_fornecedor, NEW.digito_agencia_fornecedor,
      NEW.conta_corrente_fornecedor, NEW.digito_conta_fornecedor, NEW.id_conta_corrente_entidade) THEN
    PERFORM kovra_fin.confere_conta_fornecedor(OLD.sequencial_titulo_pagar);
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS protege_titulo_pagar ON kovra_fin.titulo_pagar;
CREATE TRIGGER protege_titulo_pagar BEFORE UPDATE OR DELETE ON kovra_fin.titulo_pagar
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.protege_titulo_pagar();

-- A payment modality's supplier account: on an approved or paid title no modality brings one
-- nor changes it (a modality goes with its account).
CREATE OR REPLACE FUNCTION kovra_fin.protege_conta_modalidade() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  antes text;
  depois text;
BEGIN
  IF NOT kovra.regras_valem() THEN
    RETURN NEW;
  END IF;
  IF TG_OP = 'UPDATE' THEN
    antes := nullif(concat_ws('|', OLD.codigo_banco_fornecedor, OLD.codigo_agencia_fornecedor, OLD.digito_agencia_fornecedor,
                              OLD.conta_corrente_fornecedor, OLD.digito_conta_fornecedor), '');
  END IF;
  depois := nullif(concat_ws('|', NEW.codigo_banco_fornecedor, NEW.codigo_agencia_fornecedor, NEW.digito_agencia_fornecedor,
                               NEW.conta_corrente_fornecedor, NEW.digito_conta_fornecedor), '');
  IF antes IS NOT DISTINCT FROM depois
     AND (TG_OP = 'INSERT' OR OLD.sequencial_titulo_pagar IS NOT DISTINCT FROM NEW.sequencial_titulo_pagar) THEN
    RETURN NEW;
  END IF;
  IF TG_OP = 'UPDATE' THEN
    PERFORM kovra_fin.confere_conta_fornecedor(OLD.sequencial_titulo_pagar);
  END IF;
  PERFORM kovra_fin.confere_conta_fornecedor(NEW.sequencial_titulo_pagar);
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS protege_conta_modalidade ON kovra_fin.titulo_pagar_modalidade;
CREATE TRIGGER protege_conta_modalidade BEFORE INSERT OR UPDATE ON kovra_fin.titulo_pagar_modalidade
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.protege_conta_modalidade();

-- A payment stays with its title, date and amounts.
CREATE OR REPLACE FUNCTION kovra_fin.protege_pagamento_titulo() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT kovra.regras_valem() THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'DELETE' OR
     (OLD.sequencial_titulo_pagar, OLD.sequencial_movimento, OLD.data_pagamento, OLD.valor, OLD.valor_nacional, OLD.juros,
      OLD.desconto, OLD.usuario)
     IS DISTINCT FROM
     (NEW.sequencial_titulo_pagar, NEW.sequencial_movimento, NEW.data_pagamento, NEW.valor, NEW.valor_nacional, NEW.juros,
      NEW.desconto, NEW.usuario) THEN
    RAISE EXCEPTION 'Regra do título pago: o pagamento % d% não se exclui nem muda; ele se cancela por estorno.',
      OLD.sequencial_pagamento, (kovra_fin.titulo_pagar_travado(OLD.sequencial_titulo_pagar)).descricao
      USING ERRCODE = '23001';
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS protege_pagamento_titulo ON kovra_fin.pagamento_titulo;
CREATE TRIGGER protege_pagamento_titulo BEFORE UPDATE OR DELETE ON kovra_fin.pagamento_titulo
  FOR EACH ROW EXECUTE FUNCTION kovra_fin.protege_pagamento_titulo();
