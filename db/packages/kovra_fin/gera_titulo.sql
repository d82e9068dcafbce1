-- Stand-in of KOVRA_FIN.GERA_TITULO: the receivable titles of an outbound note of the
-- invoicing run, as the note editor makes them, with its order's representative, collection
-- kind and payment terms (a title is its order's representative's, as the slip's
-- instructions name him).
CREATE OR REPLACE FUNCTION kovra_fin.gera_titulo(p_sequencial_nota_saida numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  p record;
BEGIN
  SELECT o.codigo_representante, o.id_especie_cobranca, o.codigo_condicao_pagamento INTO p
    FROM kovra_mat.nota_saida ns
    LEFT JOIN kovra_ven.pedido o ON o.sequencial_pedido = ns.sequencial_pedido
   WHERE ns.sequencial_nota_saida = p_sequencial_nota_saida;
  IF NOT FOUND THEN RETURN; END IF;
  PERFORM kovra_ven."pkg_nota_saida.gera_titulo"(p_sequencial_nota_saida, p.codigo_representante,
                                                 p.id_especie_cobranca, p.codigo_condicao_pagamento);
END $$;
