// The requisition lists through their dialog, over fixture requisitions:
// 1 (consumption, attended, February), 2 (workshop, waiting, February) and
// 3 (consumption, March, outside the period).
#include "../../qd_cadastros_produtos_telas/tests/BancoCadastrosProdutos.h"

#include <QuickRpt.h>
#include <fmDlgParamRelListaRequisicao.h>
#include <frPeriodo.h>
#include <ztDBEdits.h>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace {

class TListaRequisicaoTest : public TBancoCadastrosProdutos {
protected:
    TListaRequisicaoTest() {
        for (const auto& [id, nome] : {std::pair{4, "USO E CONSUMO"}})
            Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa) values (:i, :n, '1')"),
                     {{QStringLiteral("i"), id}, {QStringLiteral("n"), QString::fromLatin1(nome)}});
        NovoProduto(QStringLiteral("0001"));
        NovoProduto(QStringLiteral("0002"));
        NovoUsuario(5, QStringLiteral("ANA"));
        const struct {
            int Id;
            const char *Tipo, *Status, *Lanc, *Atend;
            int Requisitante;
            const char* Produto;
            double Qtde;
        } reqs[] = {{1, "0", "B", "2026-02-03 09:15", "2026-02-03 09:15", 5, "0001", 3},
                    {2, "2", "A", "2026-02-10 14:30", nullptr, 7, "0002", 2},
                    {3, "0", "B", "2026-03-05 08:00", "2026-03-05 08:00", 5, "0001", 1}};
        for (const auto& r : reqs) {
            Executar(QStringLiteral("insert into requisicoes (id, acodempresa, tipo, status, requisitante_id, dh_lanc, "
                                    "dh_atend, observacoes) values (:i, '1', :t, :s, :r, :l, :a, :o)"),
                     {{QStringLiteral("i"), r.Id},
                      {QStringLiteral("t"), QString::fromLatin1(r.Tipo)},
                      {QStringLiteral("s"), QString::fromLatin1(r.Status)},
                      {QStringLiteral("r"), r.Requisitante},
                      {QStringLiteral("l"), QString::fromLatin1(r.Lanc)},
                      {QStringLiteral("a"), r.Atend ? QVariant(QString::fromLatin1(r.Atend)) : QVariant()},
                      {QStringLiteral("o"), QStringLiteral("OBS %1").arg(r.Id)}});
            Executar(QStringLiteral("insert into requisicoes_items (requisicao_id, item_id, acodproduto, qtde) values "
                                    "(:i, 1, :p, :q)"),
                     {{QStringLiteral("i"), r.Id}, {QStringLiteral("p"), QString::fromLatin1(r.Produto)},
                      {QStringLiteral("q"), r.Qtde}});
        }
        Dialogo.reset(TForm::Create<TfrmDlgParamRelListaRequisicao>());
        Dialogo->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 2, 1)));
        Dialogo->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 2, 28)));
    }

    // The numbers of the requisitions the list prints.
    QStringList Listadas() {
        const QString texto = Dialogo->PrepararRelatorio()->Prepare().DumpText();
        QStringList numeros;
        for (const char* n : {"000001", "000002", "000003"})
            if (texto.contains(QLatin1String(n))) numeros << QLatin1String(n).right(1);
        return numeros;
    }

    std::unique_ptr<TfrmDlgParamRelListaRequisicao> Dialogo;
};

TEST_F(TListaRequisicaoTest, FiltrosSelecionamAsRequisicoesDoPeriodo) {
    struct {
        const char* Caso;
        std::function<void(TfrmDlgParamRelListaRequisicao&)> Marcar;
        const char* Listadas;
    } const casos[] = {
        {"todas", [](auto&) {}, "1,2"},
        {"aberto", [](auto& d) { d.rgStatus[0]->setChecked(true); }, "2"},
        {"requisitante sem marca", [](auto& d) { d.edtRequisitante->SetText(QStringLiteral("5")); }, "1,2"},
        {"requisitante", [](auto& d) {
             d.chkRequisitante->setChecked(true);
             d.edtRequisitante->SetText(QStringLiteral("5"));
         }, "1"},
        {"setor do consumo", [](auto& d) {
             d.chkSetor->setChecked(true);
             d.cbxSetor->setCurrentIndex(d.cbxSetor->findData(4));
         }, "1"},
        {"tipo oficina", [](auto& d) {
             d.chkTipo->setChecked(true);
             d.cbxTipo->setCurrentIndex(2);
         }, "2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Dialogo.reset(TForm::Create<TfrmDlgParamRelListaRequisicao>());
        Dialogo->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 2, 1)));
        Dialogo->fmePeriodo1->SetDataFinal(QVariant::fromValue(EncodeDate(2026, 2, 28)));
        c.Marcar(*Dialogo);
        EXPECT_EQ(Listadas().join(u','), QString::fromLatin1(c.Listadas));
    }
}

// The list reads the requisitions' own columns: the launch time, the lines of
// requisicoes_items, attended in full only once the requisition was attended.
TEST_F(TListaRequisicaoTest, LinhasComQuantidadesAtendidasERestantes) {
    for (int tipo = 0; tipo < 3; ++tipo) {
        SCOPED_TRACE(tipo);
        Dialogo->rgTipoRelatorio[tipo]->setChecked(true);
        const QString texto = Dialogo->PrepararRelatorio()->Prepare().DumpText();
        EXPECT_TRUE(texto.contains(QStringLiteral("03/02/2026 09:15"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Qtde REST."))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("PRODUTO 0002"))) << texto.toStdString();
        const char* const grupos[] = {"REQUISITANTE:", "SETOR:", "TIPO:"};
        EXPECT_TRUE(texto.contains(QLatin1String(grupos[tipo]))) << texto.toStdString();
    }
    // Grouped by requester: 1 attended in full, 2 waiting with all of it to go.
    Dialogo->rgTipoRelatorio[0]->setChecked(true);
    EXPECT_TRUE(QdTeste::ConfereGolden(QStringLiteral("ListaRequisicaoRequisitante.txt"),
                                       Dialogo->PrepararRelatorio()->Prepare().DumpText().toUtf8()));
}

}  // namespace
