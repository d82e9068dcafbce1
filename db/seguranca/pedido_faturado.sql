-- An invoiced order (situation 'F') keeps its client and its items as the note was made of
-- them: no item comes or goes, none changes product, quantity or price, and the order is not
-- deleted (a return writes what it took back, and its discount, on the items). Undoing the
-- invoicing (back to 'A') frees it again. The rules bind every login but the cluster's superuser.

CREATE OR REPLACE FUNCTION kovra_ven.protege_pedido_faturado() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF coalesce(OLD.situacao, '') <> 'F' OR NOT kovra.regras_valem() THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'DELETE' THEN
    RAISE EXCEPTION 'Regra do pedido faturado: o pedido % está faturado e não se exclui.',
      coalesce(OLD.numero_pedido, OLD.sequencial_pedido) USING ERRCODE = '23001';
  END IF;
  IF (OLD.sequencial_pedido, OLD.codigo_cliente, OLD.codigo_empresa) IS DISTINCT FROM
     (NEW.sequencial_pedido, NEW.codigo_cliente, NEW.codigo_empresa) THEN
    RAISE EXCEPTION 'Regra do pedido faturado: o cliente do pedido % não muda depois do faturamento.',
      coalesce(OLD.numero_pedido, OLD.sequencial_pedido) USING ERRCODE = '23001';
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS protege_pedido_faturado ON kovra_ven.pedido;
CREATE TRIGGER protege_pedido_faturado BEFORE UPDATE OR DELETE ON kovra_ven.pedido
  FOR EACH ROW EXECUTE FUNCTION kovra_ven.protege_pedido_faturado();

CREATE OR REPLACE FUNCTION kovra_ven.protege_item_pedido_faturado() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  pedido numeric;
BEGIN
  IF NOT kovra.regras_valem() THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'UPDATE' AND
     (OLD.sequencial_pedido, OLD.sequencial_produto, OLD.quantidade, OLD.preco_unitario, OLD.valor_unitario)
     IS NOT DISTINCT FROM
     (NEW.sequencial_pedido, NEW.sequencial_produto, NEW.quantidade, NEW.preco_unitario, NEW.valor_unitario) THEN
    RETURN NEW;
  END IF;
  SELECT coalesce(p.numero_pedido, p.sequencial_pedido) INTO pedido FROM kovra_ven.pedido p
   WHERE p.situacao = 'F' AND p.sequencial_pedido IN (
     CASE WHEN TG_OP <> 'INSERT' THEN OLD.sequencial_pedido END, CASE WHEN TG_OP <> 'DELETE' THEN NEW.sequencial_pedido END)
   LIMIT 1;
  IF pedido IS NOT NULL THEN
    RAISE EXCEPTION 'Regra do pedido faturado: os itens do pedido % não mudam depois do faturamento.', pedido
      USING ERRCODE = '23001';
  END IF;
  RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $$;
DROP TRIGGER IF EXISTS protege_item_pedido_faturado ON kovra_ven.item_pedido;
CREATE TRIGGER protege_item_pedido_faturado BEFORE INSERT OR UPDATE OR DELETE ON kovra_ven.item_pedido
  FOR EACH ROW EXECUTE FUNCTION kovra_ven.protege_item_pedido_faturado();
