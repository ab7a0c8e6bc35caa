// How the cost of a stored note item is built, on the demo purchase: per
// box and per single screw, imported or national, and an item of quantity 0.
#include "../../qd_notas_entrada/tests/ItensEntradaTeste.h"

#include <Forms.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <dmPropItemNotaModel.h>
#include <fmDlgPropItemNota.h>
#include <ztDBEdits.h>

#include <QFile>

#include <gtest/gtest.h>

namespace tst_fmDlgPropItemNota_impl {

class PropItemNota : public TItensEntradaTeste {
protected:
    PropItemNota() {
        Produtos();
        QFile arquivo(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo/169_entrada_itens.sql"));
        if (!arquivo.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("demo 169 não encontrado"));
        QString sql;
        for (const QString& linha : QString::fromUtf8(arquivo.readAll()).split(QLatin1Char('\n')))
            if (!linha.startsWith(QStringLiteral("--"))) sql += linha + QLatin1Char('\n');
        for (const QString& comando : sql.split(QStringLiteral(";\n")))
            if (!comando.trimmed().isEmpty()) Executar(comando);
        // The other company's product under the first item's code: another
        // article, which the item's properties never show.
        Executar(QStringLiteral("insert into produtos (id, acodempresa, acodproduto, adescricao) select 99999, "
                                "iif(n.acodempresa = '2', '1', '2'), i.acodproduto, 'OUTRO ARTIGO' from notas_items i "
                                "inner join notas n on (n.id = i.nota_id) where i.nota_id = 16901 and i.item_id = 1"));
    }
    // The id of the demo purchase's item.
    int Item(int ItemId) {
        const QList<fb::Row> r =
            Consultar(QStringLiteral("select id from notas_items where nota_id = 16901 and item_id = :i"),
                      {{QStringLiteral("i"), ItemId}});
        return r.isEmpty() ? -1 : r.first().first().toInt();
    }
};

struct TCasoCusto {
    int ItemId;
    std::initializer_list<std::pair<const char*, double>> Valores;
    std::initializer_list<const char*> Nulos;
};

const TCasoCusto Casos[] = {
    // 10 boxes of 12: 240 − 30,24 of ICMS credited + 12 freight + 12 IPI + 6
    // additional cost, over 120 screws.
    {1,
     {{"nqtde_total", 120},
      {"vr_subtotal", 240},
      {"vr_icms", 30.24},
      {"vr_frete", 12},
      {"vr_ipi", 12},
      {"vr_custo_adic", 6},
      {"vr_operacao", 239.76},
      {"vr_subtotal_unit", 2},
      {"vr_icms_unit", 0.252},
      {"vr_operacao_unit", 1.998}},
     {}},
    // Quantity 0: the values, without unit values.
    {2, {{"vr_icms_st", 4.5}, {"vr_operacao", 4.5}, {"vr_subtotal", 0}}, {"vr_operacao_unit", "vr_icms_st_unit"}},
    // Imported, situation 10: its ICMS is owed and added, its IPI not; no
    // factor divides by the quantity alone.
    {3, {{"nqtde_total", 100}, {"vr_operacao", 117.6}, {"vr_operacao_unit", 1.176}, {"vr_frete_unit", 0.05}}, {}},
};

TEST_F(PropItemNota, CustoDoItemPorUnidade) {
    TPropItemNotaModel m;
    for (const TCasoCusto& c : Casos) {
        m.Abrir(Item(c.ItemId));
        TClientDataSet& d = m.GetDados();
        ASSERT_EQ(d.RecordCount(), 1) << c.ItemId;
        for (const auto& [coluna, valor] : c.Valores)
            EXPECT_NEAR(d.FieldByName(QString::fromLatin1(coluna)).AsFloat(), valor, 0.00001)
                << c.ItemId << " " << coluna;
        for (const char* coluna : c.Nulos)
            EXPECT_TRUE(d.FieldByName(QString::fromLatin1(coluna)).IsNull()) << c.ItemId << " " << coluna;
    }
    m.Abrir(-5);
    EXPECT_TRUE(m.GetDados().IsEmpty());
}

TEST_F(PropItemNota, ODialogoMostraOItemGravado) {
    TFormPtr<TfrmDlgPropItemNota> f(TForm::Create<TfrmDlgPropItemNota>());
    f->Model().Abrir(Item(1));
    f->show();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Propriedades do Item"));
    EXPECT_EQ(f->Caixa(QStringLiteral("adescricao"))->text(), QStringLiteral("PARAFUSO SEXTAVADO 1/4"));
    EXPECT_EQ(f->Caixa(QStringLiteral("vr_operacao"))->text(), QStringLiteral("239,76"));
    EXPECT_EQ(f->Caixa(QStringLiteral("vr_operacao_unit"))->text(), QStringLiteral("1,9980"));
    EXPECT_EQ(f->Caixa(QStringLiteral("npercicms"))->text(), QStringLiteral("12%"));
    EXPECT_TRUE(f->Caixa(QStringLiteral("vr_frete"))->ReadOnly());
    FotografarWidget(*f, QStringLiteral("fmDlgPropItemNota"));
    f->Model().Abrir(Item(2));
    EXPECT_EQ(f->Caixa(QStringLiteral("vr_operacao"))->text(), QStringLiteral("4,50"));
    EXPECT_EQ(f->Caixa(QStringLiteral("vr_operacao_unit"))->text(), QString());
    FotografarWidget(*f, QStringLiteral("fmDlgPropItemNota_qtde0"));
}

}  // namespace tst_fmDlgPropItemNota_impl
