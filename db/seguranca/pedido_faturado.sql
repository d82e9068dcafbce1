-- An invoiced order (situation 'F') keeps its client and its items as the note was made of
-- them: no item comes or goes, none changes product, quantity, price or what was billed of
-- it, and the order is not deleted (a return writes what it took back, and its discount, on
-- the items). It leaves 'F' only once none of its notes stands (undoing the invoicing removes
-- them, cancelling a note cancels it), so no order is taken out of 'F', changed and put back.
-- While one of its notes has an authorised NF-e, the order keeps its client and items
-- whatever its situation. The rules bind every login but the cluster's superuser.

-- The order's outbound notes: its own and those that carry one of its items.
CREATE OR REPLACE FUNCTION kovra_ven.notas_do_pedido(p_pedido numeric) RETURNS SETOF kovra_mat.nota_saida
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT n.* FROM kovra_mat.nota_saida n
   WHERE n.sequencial_pedido = p_pedido
      OR n.sequencial_nota_saida IN (SELECT s.sequencial_nota_saida FROM kovra_ven.item_saida_produto s
                                       JOIN kovra_ven.item_pedido i ON i.sequencial_item_pedido = s.sequencial_item_pedido
                                      WHERE i.sequencial_pedido = p_pedido)
$$;

-- The order's note whose NF-e stands authorised (on the list of authorised documents and not
-- cancelled), named for the refusal; NULL when there is none.
CREATE OR REPLACE FUNCTION kovra_ven.pedido_nfe_autorizada(p_pedido numeric) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT format('a sua NF-e %s, série %s, está autorizada', nf.numero, nf.serie)
    FROM kovra_ven.notas_do_pedido(p_pedido) n
    JOIN kovra_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal OR nf.sequencial_nota_saida = n.sequencial_nota_saida
    JOIN kovra.documento_protegido d ON d.tabela = 'kovra_nfe.nota_fiscal' AND d.id = nf.id_nota_fiscal
   WHERE coalesce(nf.situacao, '') <> 'C'
   ORDER BY nf.id_nota_fiscal LIMIT 1
$$;

CREATE OR REPLACE FUNCTION kovra_ven.protege_pedido_faturado() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  pedido constant numeric := coalesce(OLD.numero_pedido, OLD.sequencial_pedido);
  faturado constant boolean := coalesce(OLD.situacao, '') = 'F';
  nfe text;
  nota numeric;
BEGIN
  IF NOT kovra.regras_valem() THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'UPDATE' AND (OLD.sequencial_pedido, OLD.codigo_cliente, OLD.codigo_empresa, OLD.situacao)
                          IS NOT DISTINCT FROM (NEW.sequencial_pedido, NEW.codigo_cliente, NEW.codigo_empresa, NEW.situacao) THEN
    RETURN NEW;
  END IF;
  nfe := kovra_ven.pedido_nfe_autorizada(OLD.sequencial_pedido);
  IF NOT faturado AND nfe IS NULL THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'DELETE' THEN
    IF faturado THEN
      RAISE EXCEPTION 'Regra do pedido faturado: o pedido % está faturado e não se exclui.', pedido USING ERRCODE = '23001';
    END IF;
    RAISE EXCEPTION 'Regra do pedido faturado: o pedido % não se exclui, %.', pedido, nfe USING ERRCODE = '23001';
  END IF;
  IF (OLD.sequencial_pedido, OLD.codigo_cliente, OLD.codigo_empresa) IS DISTINCT FROM
     (NEW.sequencial_pedido, NEW.codigo_cliente, NEW.codigo_empresa) THEN
    IF faturado THEN
      RAISE EXCEPTION 'Regra do pedido faturado: o cliente do pedido % não muda depois do faturamento.', pedido
        USING ERRCODE = '23001';
    END IF;
    RAISE EXCEPTION 'Regra do pedido faturado: o cliente do pedido % não muda, %.', pedido, nfe USING ERRCODE = '23001';
  END IF;
  IF faturado AND coalesce(NEW.situacao, '') <> 'F' THEN
    SELECT n.nota_saida INTO nota FROM kovra_ven.notas_do_pedido(OLD.sequencial_pedido) n
     WHERE coalesce(n.situacao, '') NOT IN ('C', 'R') ORDER BY n.sequencial_nota_saida LIMIT 1;
    IF FOUND THEN
      RAISE EXCEPTION 'Regra do pedido faturado: o pedido % tem a nota % e só deixa de estar faturado desfazendo o faturamento ou cancelando a nota.',
        pedido, coalesce(nota::text, 'sem número') USING ERRCODE = '23001';
    END IF;
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS protege_pedido_faturado ON kovra_ven.pedido;
CREATE TRIGGER protege_pedido_faturado BEFORE UPDATE OR DELETE ON kovra_ven.pedido
  FOR EACH ROW EXECUTE FUNCTION kovra_ven.protege_pedido_faturado();

CREATE OR REPLACE FUNCTION kovra_ven.protege_item_pedido_faturado() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  p record;
  nfe text;
BEGIN
  IF NOT kovra.regras_valem() THEN
    RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
  END IF;
  IF TG_OP = 'UPDATE' AND
     (OLD.sequencial_pedido, OLD.sequencial_produto, OLD.quantidade, OLD.preco_unitario, OLD.valor_unitario,
      OLD.quantidade_faturamento, OLD.valor_unitario_faturamento, OLD.sequencial_produto_faturamento)
     IS NOT DISTINCT FROM
     (NEW.sequencial_pedido, NEW.sequencial_produto, NEW.quantidade, NEW.preco_unitario, NEW.valor_unitario,
      NEW.quantidade_faturamento, NEW.valor_unitario_faturamento, NEW.sequencial_produto_faturamento) THEN
    RETURN NEW;
  END IF;
  FOR p IN SELECT o.sequencial_pedido, coalesce(o.numero_pedido, o.sequencial_pedido) numero, o.situacao
             FROM kovra_ven.pedido o
            WHERE o.sequencial_pedido IN (CASE WHEN TG_OP <> 'INSERT' THEN OLD.sequencial_pedido END,
                                          CASE WHEN TG_OP <> 'DELETE' THEN NEW.sequencial_pedido END) LOOP
    IF p.situacao = 'F' THEN
      RAISE EXCEPTION 'Regra do pedido faturado: os itens do pedido % não mudam depois do faturamento.', p.numero
        USING ERRCODE = '23001';
    END IF;
    nfe := kovra_ven.pedido_nfe_autorizada(p.sequencial_pedido);
    IF nfe IS NOT NULL THEN
      RAISE EXCEPTION 'Regra do pedido faturado: os itens do pedido % não mudam, %.', p.numero, nfe USING ERRCODE = '23001';
    END IF;
  END LOOP;
  RETURN CASE TG_OP WHEN 'DELETE' THEN OLD ELSE NEW END;
END $$;
DROP TRIGGER IF EXISTS protege_item_pedido_faturado ON kovra_ven.item_pedido;
CREATE TRIGGER protege_item_pedido_faturado BEFORE INSERT OR UPDATE OR DELETE ON kovra_ven.item_pedido
  FOR EACH ROW EXECUTE FUNCTION kovra_ven.protege_item_pedido_faturado();
