// The stock audit dialog and the stock-count aid report with its dialog,
// headless over fixture products: the look-up by reference that moves the
// period's start, the code's characters, Ok's refusals, and which products
// and columns each pass of the count aid prints.
#include "../../qd_estoque/tests/BancoInventario.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <QRPrntr.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <QuickRpt.h>
#include <Variants.h>
#include <fmDlgParamRelAuditoria.h>
#include <fmDlgParamRelAuxBalanco.h>
#include <frPeriodo.h>
#include <repAuxilioAoBalanco.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

class TAuditoriaBalancoTest : public TBancoInventario {
protected:
    TAuditoriaBalancoTest() {
        GetLocalConfig().SetUsarCodBarras(false);
        Executar(QStringLiteral("insert into marcas (id, descricao) values (1, 'TIGRE')"));
        const struct {
            const char* Codigo;
            const char* Descricao;
            const char* Balanco;
            const char* Local;
            const char* Marca;
        } produtos[] = {{"0001", "LIXA", "T", "A01", ""},    {"0002", "ROLO", "T", "A01", "ATLAS"},
                        {"0003", "TINTA", "T", "", ""},      {"0004", "PINCEL", "F", "A01", ""},
                        {"0005", "ESTOPA", "T", "B02", ""}};
        for (const auto& p : produtos)
            NovoProduto(QLatin1String(p.Codigo),
                        {{QStringLiteral("adescricao"), QLatin1String(p.Descricao)},
                         {QStringLiteral("areferencia"), QStringLiteral("R") + QLatin1String(p.Codigo)},
                         {QStringLiteral("lbalanco"), QLatin1String(p.Balanco)},
                         {QStringLiteral("alocalizacao"), QLatin1String(p.Local)},
                         {QStringLiteral("marca"), QLatin1String(p.Marca)},
                         {QStringLiteral("marca_id"), 1},
                         {QStringLiteral("aunidade"), QStringLiteral("UN")}},
                        {1});
        // Sector 1: 0001 holds 8+2 and was counted 10, 0002 holds 5 and was
        // counted 4; 0005 has no row in the sector.
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = 8, nestoqreserv = 2, quant_cont = 10 "
                                "where acodproduto = '0001'"));
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = 5, nestoqreserv = 0, quant_cont = 4 "
                                "where acodproduto = '0002'"));
        Executar(QStringLiteral("update produtos_estoque set nestoqatual = 3, nestoqreserv = 0, quant_cont = 3 "
                                "where acodproduto = '0003'"));
        Executar(QStringLiteral("delete from produtos_estoque where acodproduto = '0005'"));
        NovoProduto(QStringLiteral("0006"), {{QStringLiteral("acodempresa"), QStringLiteral("2")},
                                             {QStringLiteral("lbalanco"), QStringLiteral("T")}});
        Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa) values (1, 'LOJA', '1')"));
        Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa) values (1001, 'LOJA F', '1')"));
        QRSetPreviewInterface([this](TQuickRep& Relatorio, bool) { Previstos << Relatorio.Prepare(); });
    }
    ~TAuditoriaBalancoTest() override { QRSetPreviewInterface(nullptr); }

    // Each detail row's texts, in order.
    static QStringList Linhas(TQuickRep& Relatorio, const QString& Banda = QStringLiteral("qrbDetail")) {
        QStringList linhas;
        for (const TQRPreparedPage& pagina : Relatorio.Prepare().Pages)
            for (const TQRBandInstance& b : pagina.Bands) {
                if (b.Name != Banda) continue;
                QStringList textos;
                for (const TQRPrimitive& i : b.Items)
                    if (i.Kind == TQRPrimitiveKind::Text && !i.Text.isEmpty()) textos << i.Text;
                linhas << textos.join(u'|');
            }
        return linhas;
    }

    QList<TQRPreparedReport> Previstos;
};

// The first pass lists every product in count of the sector, by location and
// code, with the blank line to write on and neither stock nor first count;
// the conference pass with differences only keeps the products whose stock
// differs from their first count (one without a row in the sector is left
// out), with both columns when asked.
TEST_F(TAuditoriaBalancoTest, AuxilioAoBalancoPorPassagem) {
    TqrAuxilioAoBalanco relatorio;
    relatorio.Preparar(QVariant(), false, false, false);
    EXPECT_EQ(Linhas(relatorio), (QStringList{QStringLiteral("0003|R0003|TINTA|TIGRE|UN|___________"),
                                              QStringLiteral("0001|R0001|LIXA|TIGRE|UN|___________"),
                                              QStringLiteral("0002|R0002|ROLO|ATLAS|UN|___________"),
                                              QStringLiteral("0005|R0005|ESTOPA|TIGRE|UN|___________")}));
    const QString primeira = relatorio.Prepare().DumpText();
    EXPECT_TRUE(primeira.contains(QStringLiteral("Relatório de Auxílio ao Balanço"))) << primeira.toStdString();
    EXPECT_FALSE(primeira.contains(QStringLiteral("1ª Contagem"))) << primeira.toStdString();
    EXPECT_FALSE(primeira.contains(QStringLiteral("Estoque"))) << primeira.toStdString();

    relatorio.Preparar(1, true, true, true);
    EXPECT_EQ(Linhas(relatorio), (QStringList{QStringLiteral("0002|R0002|ROLO|ATLAS|5|UN|4|___________")}));
    const QString conferencia = relatorio.Prepare().DumpText();
    EXPECT_TRUE(conferencia.contains(QStringLiteral("Relatório de Auxílio ao Balanço (Conferência)")))
        << conferencia.toStdString();
    EXPECT_TRUE(conferencia.contains(QStringLiteral("1ª Contagem"))) << conferencia.toStdString();

    relatorio.Preparar(1, false, false, true);
    EXPECT_EQ(Linhas(relatorio).size(), 4);
    EXPECT_EQ(Linhas(relatorio)[1], QStringLiteral("0001|R0001|LIXA|TIGRE|UN|10|___________"));
}

// The dialog offers the sectors (above 1000 only with packing slips) and the
// conference's choices only in the conference pass; Ok previews the report.
TEST_F(TAuditoriaBalancoTest, DialogoDoAuxilioAoBalanco) {
    TFormPtr<TfrmDlgParamRelAuxBalanco> f(TForm::Create<TfrmDlgParamRelAuxBalanco>());
    QdTeste::Ativar(f.get());
    ASSERT_EQ(f->cbxSetor->count(), 2);
    EXPECT_FALSE(f->chkEstoque->isEnabled());
    f->rbConferencia->setChecked(true);
    EXPECT_TRUE(f->chkEstoque->isEnabled());
    f->chkEstoque->setChecked(true);
    f->chkDiferencas->setChecked(true);
    FotografarWidget(*f, QStringLiteral("fmDlgParamRelAuxBalanco"));
    f->rbPrimeira->setChecked(true);
    EXPECT_FALSE(f->chkEstoque->isChecked());
    EXPECT_FALSE(f->chkDiferencas->isEnabled());
    f->rbConferencia->setChecked(true);
    f->chkDiferencas->setChecked(true);
    f->btnOkClick();
    ASSERT_EQ(Previstos.size(), 1);
    EXPECT_TRUE(Previstos[0].DumpText().contains(QStringLiteral("ROLO"))) << Previstos[0].DumpText().toStdString();
    EXPECT_FALSE(Previstos[0].DumpText().contains(QStringLiteral("LIXA")));

    Parametro(QStringLiteral("permite_emissao_romaneio = 'T'"));
    TFormPtr<TfrmDlgParamRelAuxBalanco> romaneio(TForm::Create<TfrmDlgParamRelAuxBalanco>());
    ASSERT_EQ(romaneio->cbxSetor->count(), 1);
    EXPECT_EQ(romaneio->Setor(), QVariant(1001));
}

// By reference: the prompt says so, leaving the code shows the product and
// moves the period's start to its last stock closing.
TEST_F(TAuditoriaBalancoTest, AuditoriaLocalizaPorReferencia) {
    Parametro(QStringLiteral("lreferenciaoucodigo = 'T'"));
    Executar(QStringLiteral("update produtos set dencerramento = '2026-10-31' where acodproduto = '0002'"));
    TFormPtr<TfrmDlgParamRelAuditoria> f(TForm::Create<TfrmDlgParamRelAuditoria>());
    QdTeste::Ativar(f.get());
    EXPECT_EQ(f->lblPrompt->text(), QStringLiteral("Informe a Referência: "));
    EXPECT_TRUE(f->chkDesdeUltInic->isChecked());
    EXPECT_TRUE(f->rbVideo->isChecked());
    f->edtCodigo->SetText(QStringLiteral("R0002"));
    f->edtCodigoExit();
    EXPECT_TRUE(f->Localizado());
    EXPECT_EQ(f->lblDescricao->text(), QStringLiteral("ROLO"));
    EXPECT_EQ(VarToDateTime(f->fmePeriodo1->GetDataInicial()), EncodeDate(2026, 10, 31));
    FotografarWidget(*f, QStringLiteral("fmDlgParamRelAuditoria"));

    QdTeste::TCaixasRoteirizadas caixas;
    f->edtCodigo->SetText(QStringLiteral("R9999"));
    EXPECT_THROW(f->edtCodigoExit(), EAbort);
    EXPECT_EQ(caixas.Ultima().Texto, QStringLiteral("Produto não cadastrado"));
}

// Capitals, digits, space and "-./@" only: the rest is dropped.
TEST_F(TAuditoriaBalancoTest, AuditoriaAceitaSoOsCaracteresDoCodigo) {
    Parametro(QStringLiteral("lreferenciaoucodigo = 'T'"));
    TFormPtr<TfrmDlgParamRelAuditoria> f(TForm::Create<TfrmDlgParamRelAuditoria>());
    QdTeste::Ativar(f.get());
    f->edtCodigo->setFocus();
    QTest::keyClicks(f->edtCodigo, QStringLiteral("ab-1#x/.@_9"));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("AB-1X/.@9"));
}

// Ok: an unknown code prints nothing and says so; an empty start date is
// refused by the audit; a known product is previewed and the dialog closes.
TEST_F(TAuditoriaBalancoTest, AuditoriaOkImprimeOuRecusa) {
    Executar(QStringLiteral("insert into movestoq (dimplantacao, data_hora, acodempresa, acodproduto, nqtdemov, "
                            "atipomov, setor_id) values ('2026-12-02 08:00', '2026-12-02 08:00', '1', '0001', 10, "
                            "'I', 1)"));
    TFormPtr<TfrmDlgParamRelAuditoria> f(TForm::Create<TfrmDlgParamRelAuditoria>());
    QdTeste::Ativar(f.get());
    f->edtCodigo->SetText(QStringLiteral("9999"));
    f->btnOkClick();
    EXPECT_EQ(f->lblDescricao->text(), QStringLiteral("(PRODUTO NÃO CADASTRADO)"));
    EXPECT_TRUE(Previstos.isEmpty());
    EXPECT_EQ(f->ModalResult(), mrNone);

    f->edtCodigo->SetText(QStringLiteral("0001"));
    f->fmePeriodo1->SetDataInicial(QVariant());
    EXPECT_TRUE(QdTeste::Lanca<uAppCore::EValidationError>([&] { f->btnOkClick(); },
                                                           QStringLiteral("A data inicial não foi informada.")));
    EXPECT_TRUE(Previstos.isEmpty());

    f->fmePeriodo1->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
    f->btnOkClick();
    ASSERT_EQ(Previstos.size(), 1);
    EXPECT_TRUE(Previstos[0].DumpText().contains(QStringLiteral("LIXA"))) << Previstos[0].DumpText().toStdString();
    EXPECT_EQ(f->ModalResult(), mrOk);
}

}  // namespace
