-- An order carries its billing date while it stands invoiced: the invoicing package dates the
-- orders it invoices, and the date goes with the invoicing when it is undone or the order is
-- cancelled. The package stand-ins set the order's situation only; its date follows here.
ALTER TABLE kovra_ven.pedido ADD COLUMN IF NOT EXISTS data_faturamento oracle.date;

CREATE FUNCTION kovra_ven.pedido_data_faturamento() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.situacao = 'F' AND (TG_OP = 'INSERT' OR OLD.situacao IS DISTINCT FROM 'F') THEN
    NEW.data_faturamento := coalesce(NEW.data_faturamento,
      (SELECT max(n.data_saida) FROM kovra_mat.nota_saida n
        WHERE n.sequencial_pedido = NEW.sequencial_pedido AND n.situacao <> 'C'),
      trunc(oracle.sysdate()));
  ELSIF NEW.situacao IS DISTINCT FROM 'F' AND TG_OP = 'UPDATE' AND OLD.situacao = 'F' THEN
    NEW.data_faturamento := NULL;
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER pedido_data_faturamento BEFORE INSERT OR UPDATE OF situacao ON kovra_ven.pedido
  FOR EACH ROW EXECUTE FUNCTION kovra_ven.pedido_data_faturamento();
