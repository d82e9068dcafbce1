-- The view's previous body is in git (the change before this one): it is made again from its
-- present one without the two columns, with the rights it had, and the columns go.
DO $$
DECLARE
  definicao text;
  direitos aclitem[];
  d record;
BEGIN
  SELECT pg_get_viewdef(c.oid), c.relacl INTO definicao, direitos
    FROM pg_class c WHERE c.oid = 'kovra_mat.v_item_nota_devolucao'::regclass;
  DROP VIEW kovra_mat.v_item_nota_devolucao;
  ALTER TABLE kovra_mat.item_nota_devolucao DROP COLUMN modalidade_icms, DROP COLUMN modalidade_icms_st;
  EXECUTE 'CREATE VIEW kovra_mat.v_item_nota_devolucao AS '
          || regexp_replace(definicao, ',\s*i\.modalidade_icms(_st)?\M', '', 'g');
  FOR d IN SELECT grantee::regrole::text AS papel, privilege_type AS direito
             FROM aclexplode(direitos) WHERE grantee <> 0 AND grantee <> grantor LOOP
    EXECUTE format('GRANT %s ON kovra_mat.v_item_nota_devolucao TO %s', d.direito, d.papel);
  END LOOP;
END $$;
