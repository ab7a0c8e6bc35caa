// The demo's customers, suppliers and companies as the registry screens
// save them: a Brazilian town is one of the cities table, and the party
// carries that town's IBGE code (a foreign one the code of abroad), which is
// what the SPED file's participant record needs. The tables and their
// address columns are read from the schema, so a registry added later is
// checked too; the SPED's check then runs on every month the demo has
// documents in, for both companies.
#include "RelatoriosDemo.h"

#include <DateUtils.h>
#include <Variants.h>
#include <dmEmpresas.h>
#include <uEmpresaAtual.h>
#include <uGeradorSPED.h>

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace tst_ParticipantesDemo_impl {

class TParticipantesDemoTest : public TRelatoriosDemoTest {
protected:
    ~TParticipantesDemoTest() override { EmpresaAtual->FindByKey(QStringLiteral("1")); }

    // A registry's address as its columns: the town, its state and the code.
    struct TEndereco {
        QString Tabela, Chave, Cidade, UF, Municipio;
    };
    // Every table of the schema that keeps a town with its state and code,
    // each address of it (a second one ends in 2), keyed by its first
    // primary key column. The documents copy their party's address when
    // issued and the SPED's work tables are filled by its run: neither is a
    // registry.
    QList<TEndereco> EnderecosDoEsquema() {
        const QList<fb::Row> colunas = Consultar(QStringLiteral(
            "select trim(rf.rdb$relation_name), trim(rf.rdb$field_name) from rdb$relation_fields rf join "
            "rdb$relations r on (r.rdb$relation_name = rf.rdb$relation_name) where coalesce(r.rdb$system_flag, 0) = 0 "
            "and r.rdb$view_blr is null and r.rdb$relation_type = 0 order by 1, 2"));
        QMap<QString, QStringList> porTabela;
        for (const fb::Row& c : colunas) porTabela[VarToStr(c.value(0))] << VarToStr(c.value(1));
        QList<TEndereco> enderecos;
        for (auto it = porTabela.cbegin(); it != porTabela.cend(); ++it) {
            if (it.key() == u"NOTAS" || it.key().startsWith(QStringLiteral("TBL_TMP_"))) continue;
            const QStringList& cols = it.value();
            const auto primeira = [&cols](std::initializer_list<const char*> Nomes, const QString& Sufixo) {
                for (const char* n : Nomes)
                    if (cols.contains(QLatin1String(n) + Sufixo)) return QLatin1String(n) + Sufixo;
                return QString();
            };
            for (const QString& m : cols) {
                if (!m.contains(QStringLiteral("COD_MUNICIPIO"))) continue;
                const QString sufixo = m.section(QStringLiteral("COD_MUNICIPIO"), 1);
                const QString cidade = primeira({"ACIDADE", "CIDADE", "NOME_CIDADE"}, sufixo);
                const QString uf = primeira({"AUF", "UF"}, sufixo);
                if (cidade.isEmpty() || uf.isEmpty()) continue;
                const fb::Row chave =
                    Consultar(QStringLiteral("select first 1 trim(s.rdb$field_name) from rdb$relation_constraints c "
                                             "join rdb$index_segments s on (s.rdb$index_name = c.rdb$index_name) "
                                             "where c.rdb$relation_name = :t and c.rdb$constraint_type = 'PRIMARY KEY' "
                                             "order by s.rdb$field_position"),
                              {{QStringLiteral("t"), it.key()}})
                        .value(0);
                enderecos.append({it.key(), chave.isEmpty() ? QStringLiteral("rdb$db_key") : VarToStr(chave.value(0)),
                                  cidade, uf, m});
            }
        }
        return enderecos;
    }
    // The months (first days) in which a company has documents the SPED
    // file takes: notes, transport documents and Z reductions.
    QList<QDate> MesesComDocumentos(const QString& Empresa) {
        QList<QDate> meses;
        for (const fb::Row& r : Consultar(
                 QStringLiteral(
                     "select distinct extract(year from d), extract(month from d) from (select "
                     "cast(coalesce(iif(n.tipo = 'E', n.dentsaid, null), n.dvenda) as date) d from notas n where n.acodempresa = "
                     ":empresa and n.modelo between '01' and '77' and n.astatus in ('E','T','C','M','D','X') union "
                     "all select cast(c.dt_prest_servico as date) from conhecimento_transp c where c.acodempresa = :empresa union "
                     "all select cast(z.dt_mov as date) from ecf_rz z where z.id in (select n.rz_id from notas n where "
                     "n.acodempresa = :empresa)) where d is not null order by 1, 2"),
                 {{QStringLiteral("empresa"), Empresa}}))
            meses << QDate(VarToInt(r.value(0)), VarToInt(r.value(1)), 1);
        return meses;
    }
};

// A Brazilian town is one of the cities table, of the party's state, and the
// code saved is that town's; abroad ("EX") the code is that of abroad. A
// party saved without a town has none to check here (the SPED's run below
// finds it if a document names it).
TEST_F(TParticipantesDemoTest, CadaCadastroComCidadeTemOMunicipioDaCidade) {
    const QList<TEndereco> enderecos = EnderecosDoEsquema();
    QStringList tabelas;
    for (const TEndereco& e : enderecos) tabelas << e.Tabela;
    // The registries a document or the SPED file names are among them.
    for (const char* t : {"CLIENTE", "FORNECEDOR", "CADEMP"}) EXPECT_TRUE(tabelas.contains(QLatin1String(t))) << t;
    QStringList faltas;
    for (const TEndereco& e : enderecos) {
        const QString sql =
            QStringLiteral(
                "select cast(p.%1 as varchar(40)), p.%2, p.%3, p.%4, (select first 1 c.cidade_cod_ibge from cidade c "
                "join regioes r on (r.acoduf = c.uf_cod_ibge) where c.cidade_descricao = upper(trim(p.%2)) and "
                "r.auf = p.%3) from %5 p where trim(coalesce(p.%2, '')) <> ''")
                .arg(e.Chave, e.Cidade, e.UF, e.Municipio, e.Tabela);
        for (const fb::Row& r : Consultar(sql)) {
            const QString uf = VarToStr(r.value(2)).trimmed();
            const QString codigo = VarToStr(r.value(3)).trimmed();
            const QString esperado = uf == u"EX" ? QStringLiteral("9999999") : VarToStr(r.value(4)).trimmed();
            if (esperado.isEmpty() || codigo != esperado)
                faltas << QStringLiteral("%1 %2: %3/%4 %5 = '%6', a cidade tem '%7'")
                              .arg(e.Tabela, VarToStr(r.value(0)).trimmed(), VarToStr(r.value(1)).trimmed(), uf,
                                   e.Municipio, codigo, esperado);
        }
    }
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// Each month either company has documents in, checked and generated as the
// export does with every kind of document: no finding and no error is about
// a participant or the company. What else a month finds is the other
// demo tests' to judge.
TEST_F(TParticipantesDemoTest, OSpedDeCadaMesComDocumentosNaoAchaFaltaDeParticipante) {
    QdTeste::TPastaTemporaria pasta;
    for (const char* empresa : {"1", "2"}) {
        ASSERT_TRUE(EmpresaAtual->FindByKey(QLatin1String(empresa)));
        const QList<QDate> meses = MesesComDocumentos(QLatin1String(empresa));
        EXPECT_FALSE(meses.isEmpty()) << empresa;
        for (const QDate& inicio : meses) {
            const QDate fim = inicio.addMonths(1).addDays(-1);
            SCOPED_TRACE(inicio.toString(QStringLiteral("MM/yyyy")).toStdString() + " empresa " + empresa);
            TBundle b;
            b.SetString(QStringLiteral("sped.tipo_operacao"), QStringLiteral("A"));
            b.SetString(QStringLiteral("sped.arquivo.pasta"), pasta.Caminho());
            for (const char* k : {"sped.documentos.notas", "sped.documentos.cupons", "sped.documentos.cfe",
                                  "sped.documentos.cte"})
                b.SetBoolean(QLatin1String(k), true);
            const TDateTime ini = EncodeDate(Word(inicio.year()), Word(inicio.month()), Word(inicio.day()));
            const TDateTime fin = EncodeDate(Word(fim.year()), Word(fim.month()), Word(fim.day()));
            QStringList faltas;
            auto g = TGeradorArquivoVendasNoPeriodoSPEDFactory::CriarGerador(203);
            for (const SPED::TPendencia& p : g->Verificar(ini, fin, b))
                if (p.Registro == u"0000" || p.Registro == u"0005" || p.Registro == u"0150")
                    faltas << p.Registro + QStringLiteral(": ") + p.Descricao;
            // The generator keeps a fault it cannot write past to the end of
            // the run: the file is refused with every such fault named.
            QString arquivo;
            try {
                g->Gerar(ini, fin, b, arquivo);
            } catch (const Exception& e) {
                for (const QString& l : e.Message().split(u'\n'))
                    if (l.contains(QStringLiteral("participante"))) faltas << l;
            }
            EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
        }
    }
}

}  // namespace tst_ParticipantesDemo_impl
