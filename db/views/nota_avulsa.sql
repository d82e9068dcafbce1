-- The rural properties as the editor's look-up lists them.
CREATE OR REPLACE VIEW kovra_ven.v_propriedade_rural AS
  SELECT p.id_propriedade_rural, p.codigo_cliente, p.nome AS descricao, p.nome,
         p.endereco, p.cidade, p.uf, p.cep, NULL::varchar AS inscricao, c.id_entidade
    FROM kovra_ven.propriedade_rural p LEFT JOIN kovra_fin.cliente c ON c.codigo_cliente = p.codigo_cliente;
CREATE OR REPLACE VIEW kovra_fis.v_tipo_container AS
  SELECT t.codigo::varchar(5) AS codigo, t.descricao::varchar(60) AS descricao
    FROM (VALUES ('20DC', '20 pés Dry'), ('40DC', '40 pés Dry'), ('40HC', '40 pés High Cube'),
                 ('20RF', '20 pés Reefer'), ('40RH', '40 pés Reefer High Cube')) t(codigo, descricao);
CREATE OR REPLACE VIEW kovra_mat.v_almoxarifado AS
  SELECT codigo_almoxarifado, nome, codigo_empresa FROM kovra_mat.almoxarifado WHERE coalesce(ativo, 1) = 1;
