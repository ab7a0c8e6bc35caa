// The PIS/COFINS listings, the note item listings and the movement by fiscal
// printer over hand-made November notes, read back from their PDF: which
// documents and lines list, the sums by hand, the dashes and the red lines,
// the filter lines; and what the dialogs hand to the reports.
#include "BancoConNotas.h"

#include <DateUtils.h>
#include <QRPrntr.h>
#include <fmDlgParamRelItensNF.h>
#include <fmDlgParamRelMovimentoEcf.h>
#include <fmDlgParamRelPisCofins.h>
#include <frPeriodo.h>
#include <repListagemItensNF.h>
#include <repListagemMovimentoPorECF.h>
#include <repListagemSaidasPisCofins.h>

#include <CustomEdit.h>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_repListagensFiscais_impl {

class TListagensFiscaisTest : public TBancoConNotas {
protected:
    TListagensFiscaisTest() {
        for (const char* sql :
             {"insert into tipos_nota (id, adescricao, atipo) values (11, 'VENDA', '01')",
              "insert into tipos_nota (id, adescricao, atipo) values (12, 'TRANSFERENCIA', '05')",
              "insert into produtos (acodempresa, acodproduto, adescricao, areferencia) values ('1', 10, 'PARAFUSO', 'PAR-10')",
              "insert into produtos (acodempresa, acodproduto, adescricao, areferencia) values ('1', 20, 'ARRUELA', 'ARR-20')",
              "insert into cst_pis_cofins (codigo, descricao) values ('01', 'TRIBUTAVEL')",
              "insert into cst_pis_cofins (codigo, descricao) values ('06', 'ALIQUOTA ZERO')",
              "insert into cst_pis_cofins (codigo, descricao) values ('49', 'OUTRAS SAIDAS')",
              "insert into cst_pis_cofins (codigo, descricao) values ('50', 'CREDITO')",
              "insert into cst_pis_cofins (codigo, descricao) values ('99', 'OUTRAS')"})
            Executar(QLatin1String(sql));
        const struct {
            int Id;
            const char* Tipo;
            const char* Modelo;
            const char* Status;
            const char* Data;
            double Valor;
            int TipoNota;
        } notas[] = {
            {81, "S", "55", "E", "2026-11-03 09:00:00", 300, 11},
            {82, "S", "65", "E", "2026-11-03 10:00:00", 110, 12},
            {83, "E", "55", "E", "2026-11-04 09:00:00", 50, 11},
            {84, "S", "55", "C", "2026-11-04 10:00:00", 70, 11},  // cancelled
            {85, "S", "55", "E", "2026-11-04 11:00:00", 90, 11},  // the branch's
        };
        for (const auto& n : notas)
            Nota(n.Id, n.Tipo, n.Modelo, n.Status, n.Id, n.Data, n.Valor,
                 {{QStringLiteral("tipo_nota_id"), n.TipoNota},
                  {QStringLiteral("anomecliente"), QStringLiteral("CLIENTE %1").arg(n.Id)}});
        Executar(QStringLiteral("update notas set acodcliente = 7, acgc = '12345678000195', auf = 'SP' where id = 81"));
        Executar(QStringLiteral("update notas set dentsaid = '2026-12-02' where id = 82"));
        Executar(QStringLiteral("update notas set acodfornecedor = 42 where id = 83"));
        Executar(QStringLiteral("update notas set acodempresa = '2' where id = 85"));
        const struct {
            int Nota;
            int Produto;
            const char* Cfop;
            const char* Status;
            double Liq, BaseIcms, Icms;
            const char *CstPis, *CstCofins;
            double Base, PercPis, Pis, PercCofins, Cofins;
        } itens[] = {
            {81, 10, "5102", "E", 200, 200, 36, "01", "01", 200, 1.65, 3.30, 7.6, 15.20},
            {81, 20, "5405", "E", 100, 100, 18, "06", "01", 100, 1.65, 1.65, 7.6, 7.60},
            {81, 20, "5102", "C", 50, 50, 9, "01", "01", 50, 1.65, 0.83, 7.6, 3.80},  // cancelled line
            {82, 10, "5152", "E", 100, 0, 0, "49", "50", 100, 0, 0, 0, 0},
            {82, 20, "5152", "E", 10, 0, 0, nullptr, nullptr, 10, 1.65, 0.17, 7.6, 0.76},  // no CST: keeps its taxes
            {83, 10, "1102", "E", 50, 50, 9, "50", "50", 50, 1.65, 0.83, 7.6, 3.80},
            {84, 10, "5102", "E", 70, 70, 12.6, "01", "01", 70, 1.65, 1.16, 7.6, 5.32},
            {85, 10, "5102", "E", 90, 90, 16.2, "01", "01", 90, 1.65, 1.49, 7.6, 6.84},
        };
        int item = 0;
        for (const auto& i : itens)
            Executar(QStringLiteral(
                         "insert into notas_items (nota_id, item_id, acodempresa, acodproduto, astatus, cfop, cst, nqtde, "
                         "aunidade, vr_liq, vr_base_icms, npercicms, vr_icms, cst_pis, cst_cofins, vr_base_pis, perc_pis, "
                         "vr_pis, vr_base_cofins, perc_cofins, vr_cofins, cod_ncm) values (:n, :i, '1', :p, :st, :cfop, "
                         "'000', 2, 'UN', :liq, :bicms, 18, :icms, :cpis, :ccof, :base, :ppis, :pis, :base, :pcof, :cof, "
                         "'84111111')"),
                     {{QStringLiteral("n"), i.Nota},
                      {QStringLiteral("i"), ++item},
                      {QStringLiteral("p"), QString::number(i.Produto)},
                      {QStringLiteral("st"), QLatin1String(i.Status)},
                      {QStringLiteral("cfop"), QLatin1String(i.Cfop)},
                      {QStringLiteral("liq"), i.Liq},
                      {QStringLiteral("bicms"), i.BaseIcms},
                      {QStringLiteral("icms"), i.Icms},
                      {QStringLiteral("cpis"), i.CstPis ? QVariant(QLatin1String(i.CstPis)) : QVariant()},
                      {QStringLiteral("ccof"), i.CstCofins ? QVariant(QLatin1String(i.CstCofins)) : QVariant()},
                      {QStringLiteral("base"), i.Base},
                      {QStringLiteral("ppis"), i.PercPis},
                      {QStringLiteral("pis"), i.Pis},
                      {QStringLiteral("pcof"), i.PercCofins},
                      {QStringLiteral("cof"), i.Cofins}});
        Executar(QStringLiteral("update notas_items set cod_ncm = '73181500' where nota_id = 82"));
    }

    // The report's text, blanks squeezed, and the texts it printed in red.
    QString Texto(TQuickRep& R, QStringList* Vermelhos = nullptr) {
        const QString pdf = FPasta.Arquivo(QStringLiteral("listagem.pdf"));
        R.ExportToPdf(pdf);
        const TQRPreparedReport p = R.Prepare();
        if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty() && p.PageCount() > 0)
            p.ExportToPng(QDir(fotos).filePath(QStringLiteral("%1_%2.png")
                                                    .arg(QLatin1String(::testing::UnitTest::GetInstance()->current_test_info()->name()))
                                                    .arg(++FFotos)),
                          0, 96);
        if (Vermelhos)
            for (const TQRPreparedPage& pg : p.Pages)
                for (const TQRBandInstance& b : pg.Bands)
                    for (const TQRPrimitive& i : b.Items)
                        if (i.Color == QColor(Qt::red) && !i.Text.isEmpty()) *Vermelhos << i.Text;
        return QdTeste::TextoDoPdf(pdf).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }
    static QVariant Dia(int D) { return QVariant::fromValue(EncodeDate(2026, 11, Word(D))); }
    static void Conferir(const QString& T, const std::vector<const char*>& Lista, const std::vector<const char*>& NaoLista) {
        for (const char* s : Lista) EXPECT_TRUE(T.contains(QString::fromUtf8(s))) << s << '\n' << T.toStdString();
        for (const char* s : NaoLista) EXPECT_FALSE(T.contains(QString::fromUtf8(s))) << s << '\n' << T.toStdString();
    }
    int FFotos = 0;
};

}  // namespace tst_repListagensFiscais_impl

using namespace tst_repListagensFiscais_impl;

// Output documents only, regular lines of regular documents of the company;
// the CSTs "04" and "06" zero their tax's base, rate and value.
TEST_F(TListagensFiscaisTest, PisCofinsListingsSumTheOutputLinesByHand) {
    TFiltrosPisCofins todas;
    TFiltrosPisCofins diferente01;
    diferente01.CSTs = QStringList{QStringLiteral("01")};
    diferente01.CompCST = 1;
    TFiltrosPisCofins transferencia;
    transferencia.TipoNota = QStringLiteral("05");
    TFiltrosPisCofins ncm;
    ncm.NCM = QStringLiteral("84111111");
    const struct {
        const char* Nome;
        TLayoutPisCofins Layout;
        TFiltrosPisCofins Filtros;
        std::vector<const char*> Lista, NaoLista;
    } casos[] = {
        {"analytic",
         TLayoutPisCofins::Analitico,
         todas,
         {"LISTAGEM DE SAÍDAS - PIS/COFINS (ANALÍTICO)", "Lei Nº 10.865 de 30 de Abril de 2004", "03/11/2026",
          "81 1 NFE CLIENTE 81 300,00", "10 PAR-10 PARAFUSO 84111111 5102 200,00 01 1,65 3,30 200,00 01 7,60 15,20 18,50",
          // CST 06: no PIS base, rate or value.
          "20 ARR-20 ARRUELA 84111111 5405 0,00 06 - - 100,00 01 7,60 7,60 7,60",
          "Sub Total (Documento) 200,00 3,30 300,00 22,80 26,10", "82 1 NFCE CLIENTE 82 110,00",
          "ARRUELA 73181500 5152 10,00 1,65 0,17 10,00 7,60 0,76 0,93",
          "Total Geral 310,00 3,47 410,00 23,56 27,03"},
         {"CLIENTE 83", "CLIENTE 84", "CLIENTE 85", "0,83"}},
        {"synthetic",
         TLayoutPisCofins::Sintetico,
         todas,
         {"(SINTÉTICO)", "81 1 NFE CLIENTE 81 300,00 200,00 3,30 300,00 22,80 26,10", "82 1 NFCE CLIENTE 82 110,00 110,00 0,17 110,00 0,76 0,93",
          "Total Geral 410,00 310,00 3,47 410,00 23,56 27,03"},
         {"CLIENTE 83"}},
        // The lines' value, not the documents': the cancelled line stays out.
        {"summary",
         TLayoutPisCofins::SinteticoResumido,
         todas,
         {"(SINTÉTICO-RESUMIDO)", "1 NFE 300,00 200,00 3,30 300,00 22,80 26,10", "Total Geral 410,00 310,00 3,47 410,00 23,56 27,03"},
         {}},
        // Neither CST in the list: 01/01 out, 49/50 and no CST in.
        {"CST different from 01",
         TLayoutPisCofins::Analitico,
         diferente01,
         {"Filtros: CST (Diferente de): 01", "73181500 5152 100,00 49", "Total Geral 110,00 0,17 110,00 0,76 0,93"},
         {"PARAFUSO 84111111"}},
        {"transfers", TLayoutPisCofins::Sintetico, transferencia,
         {"Filtros: Tipo de Nota (Igual à): Transferência de saída", "CLIENTE 82"}, {"CLIENTE 81"}},
        {"NCM", TLayoutPisCofins::Analitico, ncm, {"Filtros: NCM (Igual à): 84111111", "CLIENTE 81"}, {"CLIENTE 82"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        std::unique_ptr<TqrCustomListagemSaidasPisCofins> r;
        if (c.Layout == TLayoutPisCofins::Analitico) r = std::make_unique<TqrListagemSaidasPisCofinsAnalitico>();
        if (c.Layout == TLayoutPisCofins::Sintetico) r = std::make_unique<TqrListagemSaidasPisCofinsSintetico>();
        if (c.Layout == TLayoutPisCofins::SinteticoResumido)
            r = std::make_unique<TqrListagemSaidasPisCofinsSinteticoResumido>();
        r->DataIni = Dia(1);
        r->DataFin = Dia(30);
        r->Filtros = c.Filtros;
        QStringList vermelhos;
        const QString t = Texto(*r, &vermelhos);
        Conferir(t, c.Lista, c.NaoLista);
        if (c.Layout == TLayoutPisCofins::Analitico && c.Filtros.CSTs.isEmpty() && c.Filtros.NCM.isNull()) {
            // Different bases or CSTs: the CST-06 line is red, the line taxed alike is not.
            EXPECT_TRUE(vermelhos.contains(QStringLiteral("ARRUELA"))) << vermelhos.join(u'|').toStdString();
            EXPECT_FALSE(vermelhos.contains(QStringLiteral("18,50"))) << vermelhos.join(u'|').toStdString();
        }
    }
}

// As it opens: the type "VENDA" and the first CST, both "Igual A"; the CST
// box follows the marks, the menu's marks leave it as it is; the layout
// chosen runs its own report.
TEST_F(TListagensFiscaisTest, PisCofinsDialogHandsTheCheckedFilters) {
    auto* f = Abrir<TfrmDlgParamRelPisCofins>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Relatório de PIS / COFINS "));
    ASSERT_EQ(f->ckbCST->count(), 4);  // below "50", and "99"
    EXPECT_EQ(f->ckbCST->item(0)->text(), QStringLiteral("01-TRIBUTAVEL"));
    QVariant p;
    f->ObterParametros(p);
    EXPECT_EQ(p.toList(), (QVariantList{QStringLiteral("01"), QVariant(), QVariant(), QVariantList{QStringLiteral("01")},
                                        QVariant(), 0, 0, 0, 0, 0}));
    f->ckbCST->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(f->chkCST->isChecked());
    f->ckbCST->item(2)->setCheckState(Qt::Checked);
    EXPECT_TRUE(f->chkCST->isChecked());
    f->MarcarTodos(false);
    EXPECT_TRUE(f->chkCST->isChecked());
    f->ObterParametros(p);
    EXPECT_TRUE(p.toList()[3].isNull()) << "an empty list sets no CST condition";

    f->chkTipoNota->setChecked(false);
    f->chkModelo->setChecked(true);
    f->cboModelo->setCurrentIndex(4);
    f->cboCompModelo->setCurrentIndex(1);
    f->chkCFOP->setChecked(true);
    f->edtCFOP->SetText(QStringLiteral("5102"));
    f->ObterParametros(p);
    EXPECT_EQ(p.toList(), (QVariantList{QVariant(), QStringLiteral("55"), QStringLiteral("5102"), QVariant(), QVariant(),
                                        0, 1, 0, 0, 0}));
    // The analytic layout from the dialog: the model differs from 55, so the NFC-e alone.
    QString texto;
    QRSetPreviewInterface([&](TQuickRep& R, bool) { texto = Texto(R); });
    f->cboTipo->setCurrentIndex(0);
    f->chkCFOP->setChecked(false);
    f->fmePeriodo1->SetDataInicial(Dia(1));
    f->fmePeriodo1->SetDataFinal(Dia(30));
    f->Executar();
    QRSetPreviewInterface(nullptr);
    Conferir(texto, {"(ANALÍTICO)", "Filtros: Modelo (Diferente de): NF Eletrônica", "CLIENTE 82"}, {"CLIENTE 81"});
}

// The lines of each note under it; the totals count the regular lines only
// and print for every note; the filters narrow notes and lines alike.
TEST_F(TListagensFiscaisTest, ItemListingsListTheLinesUnderTheirNotes) {
    const struct {
        const char* Nome;
        bool Saidas;
        QVariantList Parametros;
        std::vector<const char*> Lista, NaoLista;
    } casos[] = {
        {"outputs by entry/exit date",
         true,
         {1, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
         {"LISTAGEM DOS ITENS DAS SAÍDAS", "Período: 01/11/2026 à 30/11/2026; (Data de Ent/Sai)", "Modelo: (Todos)",
          "03/11/2026 12.345.678/0001-95 CLIENTE 81 81 1 NFE SP 300,00",
          "10 PAR-10 PARAFUSO 5102 000 2 UN 200,00 200,00 18 36,00 - - - 200,00",
          "TOTAIS DOS ITENS 300,00 300,00 54,00 0,00 0,00 0,00 300,00"},
         {"CLIENTE 82", "CLIENTE 83", "CLIENTE 84", "CLIENTE 85"}},
        // By issue date the note that left in December is in.
        {"outputs by issue date",
         true,
         {0, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
         {"(Data de Emissão)", "CLIENTE 82", "TOTAIS DOS ITENS 110,00 0,00 0,00 0,00 0,00 0,00 110,00"},
         {}},
        // The note's whole value, its 5102 lines only; a number without a model counts nothing.
        {"CFOP",
         true,
         {1, QVariant(), QStringLiteral("82"), QVariant(), QStringLiteral("5102"), QVariant()},
         {"Modelo: (Todos); CFOP: 5102", "CLIENTE 81 81 1 NFE SP 300,00", "TOTAIS DOS ITENS 200,00 200,00 36,00"},
         {"ARRUELA 5405", "Documento:"}},
        {"model, number and customer",
         true,
         {1, 7, QStringLiteral("81"), QStringLiteral("55"), QVariant(), QVariant()},
         {"Modelo: NFE; Participante: 000007-MARIA APARECIDA DOS SANTOS; Documento: 000000081", "CLIENTE 81"},
         {}},
        {"a product", true, {1, QVariant(), QVariant(), QVariant(), QVariant(), QStringLiteral("20")},
         {"ARRUELA 5405"}, {"PARAFUSO"}},
        {"inputs",
         false,
         {1, 42, QVariant(), QVariant(), QVariant(), QVariant()},
         {"LISTAGEM DOS ITENS DAS ENTRADAS", "Participante: 000042-METALURGICA SOUZA LTDA", "CLIENTE 83",
          "TOTAIS DOS ITENS 50,00 50,00 9,00"},
         {"CLIENTE 81"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        std::unique_ptr<TqrCustomListagemItensNF> r;
        if (c.Saidas)
            r = std::make_unique<TqrListagemItensNFSai>();
        else
            r = std::make_unique<TqrListagemItensNFEnt>();
        r->Filtros.DataIni = Dia(1);
        r->Filtros.DataFin = Dia(30);
        r->Filtros.LerParametros(c.Parametros);
        QStringList vermelhos;
        const QString t = Texto(*r, &vermelhos);
        Conferir(t, c.Lista, c.NaoLista);
        if (c.Saidas && c.Parametros[0].toInt() == 1 && c.Parametros[4].isNull() && c.Parametros[5].isNull()) {
            EXPECT_TRUE(vermelhos.contains(QStringLiteral("50,00"))) << "the cancelled line in red";
        }
    }
}

// Ctrl+Del-able printer choice, the model and document edits as the model
// asks, and the entries dialog's digits-only rule.
TEST_F(TListagensFiscaisTest, ItemDialogsHandTheirSixParameters) {
    auto* s = Abrir<TfrmDlgParamRelItensNFSai>();
    QVariant p;
    s->ObterParametros(p);
    EXPECT_EQ(p.toList(), (QVariantList{1, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}));
    EXPECT_FALSE(s->edtNumDoc->isEnabled());
    s->cboModelo->setCurrentIndex(5);
    EXPECT_TRUE(s->edtNumDoc->isEnabled());
    s->edtNumDoc->SetText(QStringLiteral("81"));
    s->edtCodParticipante->SetText(QStringLiteral("7"));
    s->ValidarParticipante();
    EXPECT_EQ(s->edtNomeParticipante->Text(), QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    s->edtCFOP->SetText(QStringLiteral("5102"));
    s->edtCodigoProduto->SetText(QStringLiteral("999"));
    s->edtCodigoProdutoExit();
    EXPECT_EQ(s->edtDescricaoProd->Text(), QStringLiteral("(PRODUTO NAO CADASTRADO)"));
    s->ObterParametros(p);
    EXPECT_EQ(p.toList(), (QVariantList{1, 7, QStringLiteral("81"), QStringLiteral("55"), QStringLiteral("5102"), QString()}));

    auto* e = Abrir<TfrmDlgParamRelItensNFEnt>();
    e->edtCodParticipante->SetText(QStringLiteral("43"));
    e->ValidarParticipante();
    EXPECT_EQ(e->edtNomeParticipante->Text(), QStringLiteral("FORNECEDOR NÃO CADASTRADO"));
    e->edtCodigoProduto->setFocus();
    QTest::keyClicks(e->edtCodigoProduto, QStringLiteral("A1b2"));
    EXPECT_EQ(e->edtCodigoProduto->Text(), QStringLiteral("12"));
}

// Each printer, even without reductions; its reductions of the period; in
// the analytic form the coupons under each, the cancelled one in red.
TEST_F(TListagensFiscaisTest, MovementByPrinterListsReductionsAndTheirDocuments) {
    for (const char* sql :
         {"insert into ecf (id, marca, modelo, num_serie, num_seq) values (1, 'BEMATECH', 'MP-4200', 'BE01', 1)",
          "insert into ecf (id, marca, modelo, num_serie, num_seq) values (3, 'EPSON', 'TM-T81', 'EP03', 3)",
          "insert into ecf_rz (id, ecf_id, dt_mov, cont_ordem_op, cont_reducao_z, cont_reinicio_op, dt_rz, "
          "cont_ordem_op_ini, cont_ordem_op_fin, vr_venda_bruta_dia, vr_gt, vr_cancelamentos_icms, vr_descontos_icms, "
          "vr_isentas_icms, vr_subst_trib_icms) values (1, 1, '2026-11-03', 1240, 311, 2, '2026-11-03 22:10:05', "
          "1236, 1239, 134.84, 182345.67, 9.89, 0, 0, 0)",
          "insert into ecf_rz (id, ecf_id, dt_mov, cont_ordem_op, cont_reducao_z, cont_reinicio_op, vr_venda_bruta_dia) "
          "values (2, 1, '2026-11-04', 1242, 312, 2, 10)",
          "insert into ecf_rz (id, ecf_id, dt_mov, cont_ordem_op, cont_reducao_z, cont_reinicio_op) "
          "values (9, 1, '2026-10-31', 1200, 300, 2)"})
        Executar(QLatin1String(sql));
    Nota(91, "S", "37", "E", 1237, "2026-11-03 09:00:00", 37.45, {{QStringLiteral("rz_id"), 1}, {QStringLiteral("ccf"), QStringLiteral("001101")}});
    Nota(92, "S", "37", "C", 1238, "2026-11-03 10:00:00", 9.89, {{QStringLiteral("rz_id"), 1}});
    Executar(QStringLiteral("update notas set base_icms_normal = 37.45, vr_icms_normal = 6.74 where id = 91"));
    const struct {
        const char* Nome;
        QVariantList Parametros;
        std::vector<const char*> Lista, NaoLista;
    } casos[] = {
        {"analytic",
         {true, QVariant()},
         {"MOVIMENTO POR ECF (ANALÍTICO)", "/ ECF: (Todos)", "MP-4200 BEMATECH BE01 0001",
          "03/11/2026 001240 311 002 03/11/2026 22:10:05 001236 001239 134,84 182.345,67 9,89 0,00 0,00 0,00",
          // No moment of reduction: dashes.
          "04/11/2026 001242 312 002 --/--/----", "1237 03/11/2026 CF E 37,45 37,45 6,74 - - - 001101",
          "TM-T81 EPSON EP03 0003"},
         {"001200"}},
        {"synthetic", {false, QVariant()}, {"MOVIMENTO POR ECF (SINTÉTICO)", "001240 311"}, {"1237", "Vr Docum."}},
        {"a printer no longer there", {true, 99}, {"/ ECF: Não localizado."}, {"BEMATECH", "EPSON"}},
        {"one printer", {true, 3}, {"/ ECF: EPSON TM-T81 No. Serie: EP03", "TM-T81 EPSON"}, {"BEMATECH"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        QString texto;
        QStringList vermelhos;
        QRSetPreviewInterface([&](TQuickRep& R, bool) { texto = Texto(R, &vermelhos); });
        TqrListagemMovimentoPorECF::Executar(std::make_shared<TPeriodo>(Dia(1), Dia(30)), c.Parametros);
        QRSetPreviewInterface(nullptr);
        Conferir(texto, c.Lista, c.NaoLista);
        if (c.Parametros[0].toBool() && c.Parametros[1].isNull()) {
            EXPECT_TRUE(vermelhos.contains(QStringLiteral("1238")));
            EXPECT_FALSE(vermelhos.contains(QStringLiteral("1237")));
        }
    }
}

TEST_F(TListagensFiscaisTest, MovementDialogHandsTheFormAndThePrinter) {
    Executar(QStringLiteral("insert into ecf (id, marca, modelo, num_serie, num_seq) values (1, 'BEMATECH', 'MP-4200', 'BE01', 1)"));
    auto* f = Abrir<TfrmDlgParamRelMovimentoEcf>();
    QVariant p;
    f->ObterParametros(p);
    EXPECT_EQ(p.toList(), (QVariantList{true, QVariant()}));
    ASSERT_EQ(f->dlcbEcf->count(), 1);
    EXPECT_EQ(f->dlcbEcf->itemText(0), QStringLiteral("BEMATECH MP-4200 No. Serie: BE01"));
    f->dlcbEcf->setCurrentIndex(0);
    f->cboTipo->setCurrentIndex(1);
    f->ObterParametros(p);
    EXPECT_EQ(p.toList(), (QVariantList{false, 1}));
    f->dlcbEcf->setFocus();
    f->actLimparEcf->trigger();
    f->ObterParametros(p);
    EXPECT_TRUE(p.toList()[1].isNull());
}

// A search needs the query right of its registry: without it "Acesso negado"
// and the field keeps what it had (the user holds FORNECEDORES only).
TEST_F(TListagensFiscaisTest, SearchesWithoutTheRightAreRefused) {
    const struct {
        const char* Nome;
        std::function<TztEdit*()> Abrir;          // the dialog, and the field the search fills
        std::function<void(TForm&)> Pesquisar;
        const char* Antes;
    } casos[] = {
        {"NCM", [this] { return Abrir<TfrmDlgParamRelPisCofins>()->edtNCM; },
         [](TForm& F) { static_cast<TfrmDlgParamRelPisCofins&>(F).spdFindCodNCMClick(); }, "8411"},
        {"customer", [this] { return Abrir<TfrmDlgParamRelItensNFSai>()->edtCodParticipante; },
         [](TForm& F) { static_cast<TfrmDlgParamRelItensNFSai&>(F).PesquisarParticipante(); }, "000007"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TztEdit* campo = c.Abrir();
        campo->SetText(QLatin1String(c.Antes));
        try {
            c.Pesquisar(*FForm);
            ADD_FAILURE() << "no refusal";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Acesso negado"));
        }
        EXPECT_EQ(campo->Text(), QLatin1String(c.Antes));
    }
}
