CREATE OR REPLACE FUNCTION kovra_ven.item_pedido_exportacao_do_item() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.sequencial_item_pedido IS NOT NULL THEN
    SELECT i.sequencial_pedido, i.sequencial_produto INTO NEW.sequencial_pedido, NEW.sequencial_produto
      FROM kovra_ven.item_pedido i WHERE i.sequencial_item_pedido = NEW.sequencial_item_pedido;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER item_pedido_exportacao_do_item BEFORE INSERT OR UPDATE ON kovra_ven.item_pedido_exportacao
  FOR EACH ROW EXECUTE FUNCTION kovra_ven.item_pedido_exportacao_do_item();
