-- The ICMS rule of an outbound sale (kovra_fis.regra_icms_saida) that the invoicing run, the
-- order and the stand-alone note share; the run's items as ordered (units or weight, the
-- discount apart, freight and expenses in the bases), ST by the destination's rate and the
-- adjusted margin, the final consumer's IPI in the base and his state's DIFAL; the stand-alone
-- note sold by weight sent by its weight; the NF-e views' IPI and PIS/COFINS bases net of the
-- discount.
-- One destination per state: the rows of a region become a row for each of its states, so
-- that a sale to Mato Grosso is not taxed as one inside Goiás and a customer in São Paulo is
-- not sent to Sergipe's rows.
SET LOCAL check_function_bodies = off;
DROP FUNCTION IF EXISTS kovra_ven."pkg_nota_saida.item_nota"(numeric, numeric, numeric, numeric, numeric, numeric, numeric);
\ir ../../packages/kovra_fis/tributacao.sql
\ir ../../packages/kovra_ven/pkg_nota_saida.sql
\ir ../../packages/kovra_nfe/item_nota_avulsa.sql
\ir ../../packages/kovra_mat/nota_avulsa.sql
\ir ../../views/nfe_envio.sql

CREATE SEQUENCE kovra_ven.sq_item_grupo_icms START 900001;
GRANT USAGE, SELECT ON SEQUENCE kovra_ven.sq_item_grupo_icms TO kovra_user;

CREATE TEMP TABLE regiao_uf ON COMMIT DROP AS
  SELECT uf, codigo_regiao_uf regiao FROM kovra_mat.estado WHERE codigo_regiao_uf IS DISTINCT FROM uf AND uf <> 'EX';
CREATE TEMP TABLE linha_regiao ON COMMIT DROP AS
  SELECT ig.id_item_grupo_icms antigo, r.uf, nextval('kovra_ven.sq_item_grupo_icms') novo
    FROM kovra_ven.item_grupo_icms ig JOIN regiao_uf r ON r.regiao = ig.destino;
INSERT INTO kovra_ven.item_grupo_icms
SELECT (jsonb_populate_record(NULL::kovra_ven.item_grupo_icms,
          to_jsonb(ig) || jsonb_build_object('id_item_grupo_icms', l.novo, 'destino', l.uf))).*
  FROM kovra_ven.item_grupo_icms ig JOIN linha_regiao l ON l.antigo = ig.id_item_grupo_icms;
INSERT INTO kovra_ven.grupo_icms_beneficio_fiscal
SELECT (jsonb_populate_record(NULL::kovra_ven.grupo_icms_beneficio_fiscal,
          to_jsonb(b) || jsonb_build_object('id_grupo_icms_beneficio_fiscal',
                                            (SELECT coalesce(max(id_grupo_icms_beneficio_fiscal), 0)
                                               FROM kovra_ven.grupo_icms_beneficio_fiscal)
                                            + row_number() OVER (ORDER BY b.id_grupo_icms_beneficio_fiscal, l.novo),
                                            'sequencial_item_grupo_icms', l.novo))).*
  FROM kovra_ven.grupo_icms_beneficio_fiscal b JOIN linha_regiao l ON l.antigo = b.sequencial_item_grupo_icms;
-- A region's row goes, unless its code is also a state's (SE, Sergipe) that got no row of its
-- own for the group and category: it then holds for that state.
CREATE TEMP TABLE linha_antiga ON COMMIT DROP AS
  SELECT DISTINCT l.antigo FROM linha_regiao l JOIN kovra_ven.item_grupo_icms ig ON ig.id_item_grupo_icms = l.antigo
   WHERE NOT EXISTS (SELECT 1 FROM kovra_mat.estado e WHERE e.uf = ig.destino)
      OR EXISTS (SELECT 1 FROM linha_regiao o JOIN kovra_ven.item_grupo_icms c ON c.id_item_grupo_icms = o.antigo
                  WHERE o.uf = ig.destino AND c.id_grupo_icms = ig.id_grupo_icms
                    AND c.sequencial_categoria_pedido IS NOT DISTINCT FROM ig.sequencial_categoria_pedido);
DELETE FROM kovra_ven.grupo_icms_beneficio_fiscal WHERE sequencial_item_grupo_icms IN (SELECT antigo FROM linha_antiga);
DELETE FROM kovra_ven.item_grupo_icms WHERE id_item_grupo_icms IN (SELECT antigo FROM linha_antiga);
UPDATE kovra_mat.estado SET codigo_regiao_uf = uf WHERE uf <> 'EX';
COMMENT ON COLUMN kovra_mat.estado.codigo_regiao_uf IS 'the destination the ICMS rules name for the state: the state itself';

-- Demo rows (each state's internal rate on the demo's rules; their natures of operation come
-- with the demo's sales natures), only in a database made with the demo; a production
-- database's rules are the company's own.
\if :{?demo}
\ir ../../demo/invoicing/faturamento/regras_icms_estados.sql
\endif
