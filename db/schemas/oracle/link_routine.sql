-- What a link may run on the other side for a login that is not the cluster's superuser:
-- the routines and sequences named here for it (schema.routine, schema."package.member",
-- schema.sequence, as the dialect writes them). Nobody but the owner reaches dblink itself.
CREATE TABLE oracle.link_routine (
  link    text NOT NULL,
  routine text NOT NULL,
  CONSTRAINT link_routine_pkey PRIMARY KEY (link, routine)
);
