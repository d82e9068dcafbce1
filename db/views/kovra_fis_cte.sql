-- Here rather than with the tables: the addresses' table comes from a later schema file.
-- One party of a CT-e as its TX2 groups take it.
CREATE OR REPLACE VIEW kovra_fis.v_cte_parte AS
  SELECT e.id_entidade,
         CASE WHEN length(kovra.so_numero(e.cpf_cnpj)) = 14 THEN kovra.so_numero(e.cpf_cnpj) END cnpj,
         CASE WHEN length(kovra.so_numero(e.cpf_cnpj)) = 11 THEN kovra.so_numero(e.cpf_cnpj) END cpf,
         kovra.so_numero(a.inscricao_estadual) ie, trim(a.inscricao_estadual) ie_texto,
         e.razao_social xnome, e.fantasia xfant, kovra.so_numero(a.fone) fone,
         a.logradouro xlgr, coalesce(a.numero_endereco, 'SN') nro, a.complemento xcpl, a.bairro xbairro,
         a.codigo_municipio::text cmun, a.municipio xmun, kovra.so_numero(a.cep) cep, e.uf,
         '1058'::varchar cpais, 'BRASIL'::varchar xpais, e.e_mail email
    FROM kovra_ven.entidade e LEFT JOIN kovra_ven.entidade_endereco a ON a.id_entidade = e.id_entidade;
