// The label chooser over the catalogue: rows completed from any of their
// three keys, the typed code's padding, the thermal queue, the direct PPLA
// records, the sheet's positions read back from its PDF, the file loading,
// "Copiar valor pra todos" and the settings kept on closing.
#include "BancoCadastrosProdutos.h"

#include <fmDlgEscolheEtiquetas.h>
#include <repEtiquetasDePrecoRuvo.h>
#include <uCodigosEtiquetas.h>
#include <uAppCoreExcecoes.h>

#include <QdFotos.h>
#include <QdTelas.h>
#include <ztDBCtrls.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tst_fmDlgEscolheEtiquetas_impl {

class TDispositivoGravado : public IPrintingDevice {
public:
    void Open() override { ++Aberturas; }
    void Write(const QByteArray& Text) override { Escritas << Text; }
    void WriteStream(TStream&) override {}
    void Close() override { ++Fechamentos; }
    QByteArray Tudo() const { return Escritas.join(); }
    QList<QByteArray> Escritas;
    int Aberturas = 0, Fechamentos = 0;
};

class TEscolheEtiquetasTest : public TBancoCadastrosProdutos {
protected:
    TEscolheEtiquetasTest() {
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, afantasia, atipocadastro, "
                                "acodempresa) values (5, 'DISTRIBUIDORA SUL LTDA', 'DISTRIBUIDORA SUL', 'F', '1')"));
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("acodbarras"), QStringLiteral("7890001")},
                                             {QStringLiteral("areferencia"), QStringLiteral("REF-1")},
                                             {QStringLiteral("adescricao"), QStringLiteral("MARTELO UNHA 27MM CABO DE MADEIRA")},
                                             {QStringLiteral("alocalizacao"), QStringLiteral("A1-02")},
                                             {QStringLiteral("icodforn"), 5},
                                             {QStringLiteral("nprecovenda"), 1234.56}});
        NovoProduto(QStringLiteral("0002"), {{QStringLiteral("acodbarras"), QStringLiteral("7890002")},
                                             {QStringLiteral("areferencia"), QStringLiteral("REF-2")},
                                             {QStringLiteral("adescricao"), QStringLiteral("PREGO")},
                                             {QStringLiteral("nprecovenda"), 0.5}});
        NovoProduto(QStringLiteral("0003"), {{QStringLiteral("adescricao"), QStringLiteral("SERROTE")},
                                             {QStringLiteral("nprecovenda"), 45.0}});
        FDispositivo = std::make_shared<TDispositivoGravado>();
        TfrmDlgEscolheEtiquetas::CriarDispositivo = [this](const QString& Impressora) -> IPrintingDevicePtr {
            Impressoras << Impressora;
            return FDispositivo;
        };
        FExibirFolha = TfrmDlgEscolheEtiquetas::ExibirFolha;
    }
    ~TEscolheEtiquetasTest() override {
        TfrmDlgEscolheEtiquetas::CriarDispositivo = nullptr;
        TfrmDlgEscolheEtiquetas::ExibirFolha = FExibirFolha;
    }
    void Estacao(const QByteArray& Texto) {
        QdTeste::GravarArquivo(ArquivoConfig, "[Dispositivos]\r\nUsarCodBarras=0\r\n" + Texto);
        LiberarLocalConfig();
    }
    TFormPtr<TfrmDlgEscolheEtiquetas> Dialogo() {
        return TFormPtr<TfrmDlgEscolheEtiquetas>(TForm::Create<TfrmDlgEscolheEtiquetas>());
    }
    static QString Campo(TfrmDlgEscolheEtiquetas& D, const char* Nome) {
        return D.cdsEtiquetas.FieldByName(QLatin1String(Nome)).AsString();
    }

    std::shared_ptr<TDispositivoGravado> FDispositivo;
    QStringList Impressoras;
    std::function<void(TQuickRep&, bool)> FExibirFolha;
};

}  // namespace tst_fmDlgEscolheEtiquetas_impl

using namespace tst_fmDlgEscolheEtiquetas_impl;

// Any of the three keys completes the row from the product: the other keys, description, quantity 1, location,
// supplier and price; a price the caller sets after the key stays.
TEST_F(TEscolheEtiquetasTest, AnyKeyCompletesTheRow) {
    const struct {
        const char* Campo;
        const char* Valor;
    } casos[] = {{"ACODPRODUTO", "0001"}, {"ACODBARRAS", "7890001"}, {"AREFERENCIA", "REF-1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        auto d = Dialogo();
        d->cdsEtiquetas.Append();
        d->cdsEtiquetas.FieldByName(QLatin1String(c.Campo)).SetAsString(QLatin1String(c.Valor));
        d->cdsEtiquetas.FieldByName(QStringLiteral("QUANTIDADE")).SetAsInteger(3);
        d->cdsEtiquetas.Post();
        EXPECT_EQ(Campo(*d, "ACODPRODUTO") + u'|' + Campo(*d, "ACODBARRAS") + u'|' + Campo(*d, "AREFERENCIA") + u'|' +
                      Campo(*d, "ADESCRICAO") + u'|' + Campo(*d, "QUANTIDADE") + u'|' + Campo(*d, "ALOCALIZACAO") +
                      u'|' + Campo(*d, "NOME_FORNECEDOR"),
                  QStringLiteral("0001|7890001|REF-1|MARTELO UNHA 27MM CABO DE MADEIRA|3|A1-02|DISTRIBUIDORA SUL LTDA"));
        EXPECT_EQ(d->cdsEtiquetas.FieldByName(QStringLiteral("NPRECOVENDA")).AsCurrency(), Currency(1234.56));
    }
    auto d = Dialogo();
    d->AdicionarPorCodigo(QStringLiteral("0002"), 5, QVariant(7.25));
    EXPECT_EQ(Campo(*d, "QUANTIDADE"), QStringLiteral("5"));
    EXPECT_EQ(d->cdsEtiquetas.FieldByName(QStringLiteral("NPRECOVENDA")).AsCurrency(), Currency(7.25));
}

// The note viewer and the price marking fill the list and show the dialog themselves: it opens on the first row,
// where the last row added had left the cursor.
TEST_F(TEscolheEtiquetasTest, ShowingStartsOnTheFirstRow) {
    auto d = Dialogo();
    for (const char* c : {"0001", "0002", "0003"}) d->AdicionarPorCodigo(QLatin1String(c), 1);
    ASSERT_EQ(Campo(*d, "ACODPRODUTO"), QStringLiteral("0003"));
    d->show();
    EXPECT_EQ(Campo(*d, "ACODPRODUTO"), QStringLiteral("0001"));
}

// The navigator under the list: a row is inserted, typed and posted; a wrong row goes only once the user
// confirms; a row being inserted is dropped without a question.
TEST_F(TEscolheEtiquetasTest, NavigatorInsertsAndDeletesRows) {
    auto d = Dialogo();
    for (const char* c : {"0001", "0002"}) d->AdicionarPorCodigo(QLatin1String(c), 1);
    const auto clicar = [&](const char* Botao) {
        QToolButton* b = d->DBNavigator1->findChild<QToolButton*>(QLatin1String(Botao));
        ASSERT_NE(b, nullptr) << Botao;
        b->click();
    };
    const auto codigos = [&] {
        QStringList lista;
        for (d->cdsEtiquetas.First(); !d->cdsEtiquetas.Eof(); d->cdsEtiquetas.Next()) lista << Campo(*d, "ACODPRODUTO");
        return lista.join(u',');
    };
    clicar("btnUltimo");
    clicar("btnIncluir");
    ASSERT_EQ(d->cdsEtiquetas.State(), dsInsert);
    d->cdsEtiquetas.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(QStringLiteral("0003"));
    clicar("btnGravar");
    EXPECT_EQ(d->cdsEtiquetas.State(), dsBrowse);
    // Inserted where the cursor was, before the last row.
    EXPECT_EQ(codigos(), QStringLiteral("0001,0003,0002"));

    clicar("btnPrimeiro");
    clicar("btnProximo");
    Caixas.Responder(IDNO);
    clicar("btnExcluir");
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Confirma a exclusão do registro?"));
    EXPECT_EQ(codigos(), QStringLiteral("0001,0003,0002"));
    clicar("btnPrimeiro");
    clicar("btnProximo");
    Caixas.Responder(IDYES);
    clicar("btnExcluir");
    EXPECT_EQ(codigos(), QStringLiteral("0001,0002"));

    Caixas.Limpar();
    clicar("btnIncluir");
    clicar("btnExcluir");
    EXPECT_TRUE(Caixas.Caixas().isEmpty());
    clicar("btnIncluir");
    clicar("btnCancelar");
    EXPECT_EQ(d->cdsEtiquetas.State(), dsBrowse);
    EXPECT_EQ(codigos(), QStringLiteral("0001,0002"));
}

// An unknown key warns with its own message and drops only the row being edited.
TEST_F(TEscolheEtiquetasTest, AnUnknownKeyWarnsAndCancelsTheRow) {
    const struct {
        const char* Campo;
        const char* Mensagem;
    } casos[] = {{"ACODPRODUTO", "Produto não localizado pelo código: \"9999\""},
                 {"ACODBARRAS", "Produto não localizado pelo código de barras: \"9999\""},
                 {"AREFERENCIA", "Produto não localizado pela referência: \"9999\""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Campo);
        auto d = Dialogo();
        d->AdicionarPorCodigo(QStringLiteral("0002"), 1);
        d->cdsEtiquetas.Append();
        EXPECT_THROW(d->cdsEtiquetas.FieldByName(QLatin1String(c.Campo)).SetAsString(QStringLiteral("9999")), EAbort);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(d->cdsEtiquetas.State(), dsBrowse);
        EXPECT_EQ(d->cdsEtiquetas.RecordCount(), 1);
        EXPECT_EQ(Campo(*d, "ACODPRODUTO"), QStringLiteral("0002"));
    }
}

// A typed code is padded to the company's length only when products go by code and the station reads no
// barcodes in code fields; otherwise it is stored as typed.
TEST_F(TEscolheEtiquetasTest, TypedCodeIsPaddedOnlyWithoutBarcodeReading) {
    Estacao("");
    {
        auto d = Dialogo();
        d->cdsEtiquetas.Append();
        d->cdsEtiquetas.FieldByName(QStringLiteral("ACODPRODUTO")).SetText(QStringLiteral("2"));
        EXPECT_EQ(Campo(*d, "ACODPRODUTO"), QStringLiteral("0002"));
        EXPECT_EQ(Campo(*d, "ADESCRICAO"), QStringLiteral("PREGO"));
        d->cdsEtiquetas.Cancel();
        d->cdsEtiquetas.Append();
        EXPECT_THROW(d->cdsEtiquetas.FieldByName(QStringLiteral("ACODPRODUTO")).SetText(QStringLiteral("2A")),
                     EConvertError);
    }
    QdTeste::GravarArquivo(ArquivoConfig, "[Dispositivos]\r\nUsarCodBarras=1\r\n");
    LiberarLocalConfig();
    auto d = Dialogo();
    d->cdsEtiquetas.Append();
    EXPECT_THROW(d->cdsEtiquetas.FieldByName(QStringLiteral("ACODPRODUTO")).SetText(QStringLiteral("2")), EAbort);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Produto não localizado pelo código: \"2\""));
}

// Layout 2: four labels of one row run three across in two printed rows, each framed by STX L ... E; a row of
// quantity 0 gives nothing.
TEST_F(TEscolheEtiquetasTest, DirectPPLARunsThreeAcross) {
    Parametro(QStringLiteral("layout_etiqueta = 2"));
    Estacao("[ImpressoraEtiquetaCodBarra]\r\nNome_Imp_Padrao=ARGOX\r\n");
    auto d = Dialogo();
    d->AdicionarPorCodigo(QStringLiteral("0002"), 0);
    d->cdsEtiquetas.Edit();
    d->cdsEtiquetas.FieldByName(QStringLiteral("QUANTIDADE")).SetAsInteger(0);
    d->cdsEtiquetas.Post();
    d->AdicionarPorCodigo(QStringLiteral("0001"), 1);
    d->cdsEtiquetas.Edit();
    d->cdsEtiquetas.FieldByName(QStringLiteral("QUANTIDADE")).SetAsInteger(4);
    d->cdsEtiquetas.Post();
    d->chkCodigoBarras->setChecked(true);
    d->chkImprimirPreco->setChecked(true);
    d->cboTipoCodigo->setCurrentIndex(1);
    d->btnOkClick();
    EXPECT_EQ(Impressoras, QStringList{QStringLiteral("ARGOX")});
    EXPECT_EQ(FDispositivo->Aberturas, 1);
    EXPECT_EQ(FDispositivo->Fechamentos, 1);
    // {D} the description's and reference's column, {B} the barcode's, {P} the price's.
    const QByteArray rotulo = "19110000045{D}MARTELO UNHA 27MM C\r\n19110000038{D}ABO DE MADEIRA\r\n"
                              "1o420170019{B}7890001\r\n19110000009{D}REF-1\r\n12110000001{P}  1.234,56\r\n";
    const auto etiqueta = [&](int K) {
        const auto coluna = [](int C) { return QByteArray::number(C).rightJustified(4, '0'); };
        return QByteArray(rotulo)
            .replace("{D}", coluna(120 * K + 24))
            .replace("{B}", coluna(120 * K + 23))
            .replace("{P}", coluna(120 * K + 70));
    };
    const QByteArray esperado = "\x02n\r\n\x02KI502\r\n\x02O0220\r\n\x02" "f220\r\n\x02" "e\r\n\x02KW0400\r\n\x02KI71\r\n"
                                "\x02V0\r\nH10\r\nPC\r\n"
                                "\x02L\r\nA2\r\nD11\r\n" + etiqueta(0) + etiqueta(1) + etiqueta(2) + "Q0001\r\nE\r\n"
                                "\x02L\r\nA2\r\nD11\r\n" + etiqueta(0) + "Q0001\r\nE\r\n";
    EXPECT_EQ(FDispositivo->Tudo(), esperado);
    // One write per record.
    EXPECT_EQ(FDispositivo->Escritas.size(), 10 + 2 * 5 + 4 * 5);
}

// Layout 1: the queue in the station's protocol, three labels a row in list order; the code kind, the location
// switch and the masked price follow the dialog and the station.
TEST_F(TEscolheEtiquetasTest, ThermalLayoutQueuesTheLabels) {
    Parametro(QStringLiteral("layout_etiqueta = 1"));
    Estacao("[ImpressoraEtiquetaCodBarra]\r\nNome_Imp_Padrao=ZEBRA\r\n[etiquetas]\r\ndeltaX=10\r\n");
    auto d = Dialogo();
    d->AdicionarPorCodigo(QStringLiteral("0001"), 2);
    d->AdicionarPorCodigo(QStringLiteral("0003"), 1);
    d->cdsEtiquetas.Edit();
    d->cdsEtiquetas.FieldByName(QStringLiteral("QUANTIDADE")).SetAsInteger(2);
    d->cdsEtiquetas.Post();
    d->chkCodigoBarras->setChecked(false);
    d->chkImprimirPreco->setChecked(true);
    d->cboTipoCodigo->setCurrentIndex(0);
    d->rgpComplementoDescricao->button(1)->setChecked(true);
    d->btnOkClick();
    const QByteArray tudo = FDispositivo->Tudo();
    EXPECT_TRUE(tudo.startsWith("I8,A\r\nZT\r\nJB\r\nS2\r\nD7\r\n\nN\r\n")) << tudo.toStdString();
    EXPECT_EQ(tudo.count("\nN\r\n"), 2);
    EXPECT_EQ(tudo.count("P1\r\n"), 2);
    // The code line of each label (Sardelio's layout: company code 0), column by column.
    QStringList codigos;
    for (const QByteArray& l : tudo.split('\n'))
        if (l.contains(",145,0,2,")) codigos << QString::fromLatin1(l.trimmed());
    EXPECT_EQ(codigos, (QStringList{"A10,145,0,2,1,1,N,\"0001\"", "A264,145,0,2,1,1,N,\"0001\"",
                                    "A518,145,0,2,1,1,N,\"0003\"", "A10,145,0,2,1,1,N,\"0003\""}));
    EXPECT_TRUE(tudo.contains("A10,165,0,2,1,1,N,\"A1-02\"\r\n"));
    EXPECT_TRUE(tudo.contains("A80,185,0,3,1,1,N,\"S001234A56\"\r\n"));
    EXPECT_TRUE(tudo.contains("N,\"FERRAGENS TESTE\"\r\n"));
    EXPECT_FALSE(tudo.contains("\r\nB"));
}

// What stops the printing before any byte goes: an empty list, a layout of no meaning, a protocol in the wrong
// case, a missing printer.
TEST_F(TEscolheEtiquetasTest, PrintingRefusals) {
    auto vazio = Dialogo();
    EXPECT_EQ(Erro<Exception>([&] { vazio->btnOkClick(); }), QStringLiteral("Não há nada para imprimir"));
    const struct {
        const char* Caso;
        int Layout;
        QByteArray Estacao;
        const char* Mensagem;
    } casos[] = {
        {"layout 5", 5, "", "Nenhum layout de etiqueta foi definido nas configurações do sistema. Verifique e tente "
                            "novamente"},
        {"protocol in lower case", 1, "[ImpressoraEtiquetaCodBarra]\r\nProtocolo=pplb\r\n",
         "O protocolo de comunicação com a impressora é inválido. Verifique as configurações da impressora de "
         "etiquetas no arquivo .ini"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Parametro(QStringLiteral("layout_etiqueta = :l"), {{QStringLiteral("l"), c.Layout}});
        Estacao(c.Estacao);
        auto d = Dialogo();
        d->AdicionarPorCodigo(QStringLiteral("0001"), 1);
        EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { d->btnOkClick(); }), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(FDispositivo->Aberturas, 0);
    }
    // The spooler itself refuses a printer with no name, for both printer layouts.
    TfrmDlgEscolheEtiquetas::CriarDispositivo = [](const QString& Impressora) -> IPrintingDevicePtr {
        return std::make_shared<TSpoolerPrintingDevice>(Impressora);
    };
    Estacao("");
    for (int layout : {1, 2}) {
        Parametro(QStringLiteral("layout_etiqueta = :l"), {{QStringLiteral("l"), layout}});
        auto d = Dialogo();
        d->AdicionarPorCodigo(QStringLiteral("0001"), 1);
        EXPECT_EQ(Erro<Exception>([&] { d->btnOkClick(); }), QStringLiteral("Impressora inválida")) << layout;
    }
}

// The five-across sheet read back from its PDF: blank positions before the start, each row's quantity in list
// order, a row per five positions; layout 3 is the KTR sheet, 0 the Ruvo one.
TEST_F(TEscolheEtiquetasTest, SheetPositionsFollowTheStartAndTheQuantities) {
    const struct {
        const char* Caso;
        int Layout;
        int Inicio;
        int Qtde1, Qtde3;
        QStringList Posicoes;  // row.column:code, in sheet order
        int Linhas;
    } casos[] = {
        {"start 7, seven labels", 0, 7, 3, 4,
         {"1.1:0001", "1.2:0001", "1.3:0001", "1.4:0003", "2.0:0003", "2.1:0003", "2.2:0003"}, 3},
        {"start 4, four labels", 3, 4, 2, 2, {"0.3:0001", "0.4:0001", "1.0:0003", "1.1:0003"}, 2},
    };
    constexpr double Margem = 0.3 * 25.4;
    constexpr double Esquerdas[] = {0, 40.6, 81.2, 121.8, 162.4};  // the Pimaco A4251 pitch
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Parametro(QStringLiteral("layout_etiqueta = :l"), {{QStringLiteral("l"), c.Layout}});
        auto d = Dialogo();
        d->AdicionarPorCodigo(QStringLiteral("0001"), 1);
        d->AdicionarPorCodigo(QStringLiteral("0002"), 1);
        d->AdicionarPorCodigo(QStringLiteral("0003"), 1);
        int qtde[] = {c.Qtde1, 0, c.Qtde3};
        int i = 0;
        for (d->cdsEtiquetas.First(); !d->cdsEtiquetas.Eof(); d->cdsEtiquetas.Next()) {
            d->cdsEtiquetas.Edit();
            d->cdsEtiquetas.FieldByName(QStringLiteral("QUANTIDADE")).SetAsInteger(qtde[i++]);
            d->cdsEtiquetas.Post();
        }
        d->edtPosicaoInicial->setValue(c.Inicio);
        d->cboTipoCodigo->setCurrentIndex(0);
        d->chkImprimirPreco->setChecked(true);
        QStringList posicoes, precos;
        int linhas = 0;
        bool ktr = false;
        TfrmDlgEscolheEtiquetas::ExibirFolha = [&](TQuickRep& R, bool) {
            auto& folha = dynamic_cast<TqrEtiquetasDePrecoRuvo&>(R);
            ktr = dynamic_cast<TqrEtiquetasDePrecoKTR*>(&folha) != nullptr;
            linhas = int(folha.QRStringsBand1->Items.size());
            if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
                R.Prepare().ExportToPng(fotos + (ktr ? QStringLiteral("/repEtiquetasDePrecoKTR.png") : QStringLiteral("/repEtiquetasDePrecoRuvo.png")), 0);
            for (const TPalavra& p : PalavrasDoPdf(R)) {
                const int linha = int((p.Y - Margem) / 21.2);
                int coluna = 0;
                for (int k = 0; k < 5; ++k)
                    if (p.X >= Margem + Esquerdas[k] - 0.5) coluna = k;
                if (p.Texto.startsWith(u"000")) posicoes << QStringLiteral("%2.%3:%1").arg(p.Texto).arg(linha).arg(coluna);
                if (p.Texto == u"R$") precos << QStringLiteral("%1.%2").arg(linha).arg(coluna);
            }
        };
        d->btnOkClick();
        posicoes.sort();
        EXPECT_EQ(ktr, c.Layout == 3);
        EXPECT_EQ(linhas, c.Linhas);
        EXPECT_EQ(posicoes, c.Posicoes);
        EXPECT_EQ(precos.size(), c.Posicoes.size());
    }
}

// "Carregar do arquivo...": a row per line until a code that is not found, which warns and stops; the rows
// before it stay. A file that cannot be read whole loads nothing.
TEST_F(TEscolheEtiquetasTest, LoadingAFileStopsAtAnUnknownCode) {
    const struct {
        const char* Caso;
        QByteArray Texto;
        int Linhas;
        const char* Erro;
    } casos[] = {{"unknown third line", "0001\r\n0002\r\n9999\r\n0003\r\n", 2, ""},
                 {"blank line", "0003\n\n0001\n", 0, "Linha 2, campo código: o código está em branco"},
                 {"last line without its break", "0001\r\n0002", 2, nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString arquivo = Pasta.Arquivo(QStringLiteral("codigos.txt"));
        QdTeste::GravarArquivo(arquivo, c.Texto);
        auto d = Dialogo();
        if (!c.Erro) {
            d->CarregarDoArquivo(arquivo);
        } else if (*c.Erro) {
            EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { d->CarregarDoArquivo(arquivo); }), QString::fromUtf8(c.Erro));
        } else {
            EXPECT_THROW(d->CarregarDoArquivo(arquivo), EAbort);
            EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Produto não localizado pelo código: \"9999\""));
        }
        EXPECT_EQ(d->cdsEtiquetas.RecordCount(), c.Linhas);
        EXPECT_EQ(d->cdsEtiquetas.State(), dsBrowse);
    }
}

// "Copiar valor pra todos" writes the focused column's value into every row and returns to the current one;
// a text that is no number is refused.
TEST_F(TEscolheEtiquetasTest, CopyValueToAllRows) {
    auto d = Dialogo();
    for (const char* c : {"0001", "0002", "0003"}) d->AdicionarPorCodigo(QLatin1String(c), 1);
    d->cdsEtiquetas.First();
    d->cdsEtiquetas.Next();
    d->cdsEtiquetas.Edit();
    d->cdsEtiquetas.FieldByName(QStringLiteral("QUANTIDADE")).SetAsInteger(6);
    d->cdsEtiquetas.Post();
    d->DBGrid1->setCurrentIndex(d->DBGrid1->model()->index(1, 4));
    d->CopiarValorParaTodos();
    EXPECT_EQ(Campo(*d, "ACODPRODUTO"), QStringLiteral("0002"));
    QStringList qtdes;
    for (d->cdsEtiquetas.First(); !d->cdsEtiquetas.Eof(); d->cdsEtiquetas.Next()) qtdes << Campo(*d, "QUANTIDADE");
    EXPECT_EQ(qtdes, (QStringList{"6", "6", "6"}));
    d->DBGrid1->setCurrentIndex(d->DBGrid1->model()->index(0, 3));
    EXPECT_THROW(d->CopiarValorParaTodos(), EConvertError);
}

// The options come from the station and go back to it when the dialog closes; code 40 on layout 2 keeps the
// price switch as it was.
TEST_F(TEscolheEtiquetasTest, OptionsAreKeptInTheStation) {
    Estacao("[Miscelaneas]\r\nImprimePrecoEtiqueta=0\r\nTipoCodigoEtiqueta=2\r\nEtiqueta_Left=0,5\r\n");
    {
        auto d = Dialogo();
        EXPECT_FALSE(d->chkImprimirPreco->isChecked());
        EXPECT_EQ(d->cboTipoCodigo->currentIndex(), 2);
        EXPECT_DOUBLE_EQ(d->edtLeft->AsFloat(), 0.5);
        EXPECT_DOUBLE_EQ(d->edtTop->AsFloat(), 0.3);
        d->chkImprimirPreco->setChecked(true);
        d->cboTipoCodigo->setCurrentIndex(1);
        d->rgpTipoNomeEmpresa->button(1)->setChecked(true);
        d->edtRight->SetAsFloat(0.25);
    }
    TLocalConfig& local = GetLocalConfig();
    EXPECT_TRUE(local.GetImprimePrecoEtiqueta());
    EXPECT_EQ(local.GetTipoCodigoEtiqueta(), 1);
    EXPECT_EQ(local.GetTipoNomeEmpresaEtiqueta(), 1);
    EXPECT_DOUBLE_EQ(local.GetEtiquetaRight(), 0.25);
    Parametro(QStringLiteral("layout_etiqueta = 2, cod_cliente = 40"));
    {
        auto d = Dialogo();
        d->chkImprimirPreco->setChecked(false);
    }
    EXPECT_TRUE(GetLocalConfig().GetImprimePrecoEtiqueta());
}

TEST_F(TEscolheEtiquetasTest, Picture) {
    auto d = Dialogo();
    d->AdicionarPorCodigo(QStringLiteral("0001"), 3);
    d->AdicionarPorCodigo(QStringLiteral("0002"), 1);
    d->resize(d->sizeHint().expandedTo(QSize(900, 600)));
    FotografarWidget(*d, QStringLiteral("fmDlgEscolheEtiquetas"));
}
