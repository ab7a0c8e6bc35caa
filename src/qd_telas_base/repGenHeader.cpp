/*
 * Builds the page header and footer once, at construction, and brings what depends on the current
 * company up to date each time the report runs. The before-print step restores the designed
 * positions, binds the header fields to the company's dataset and reopens the main query. After
 * preview or print the read-only transaction is committed. Title, version and company texts are
 * worked out by OnPrint handlers, so values set after construction still reach the page.
 */
#include "repGenHeader.h"

#include <dmConfigEmpresa.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmRelatorios.h>
#include <mxDCDBGridExport.h>
#include <ztDialogs.h>

#include <DBGrids.h>
#include <Forms.h>
#include <SysUtils.h>
#include <Variants.h>

namespace repGenHeader_impl {

// The report goes on after a problem with its data: the user reads it.
template <class F>
void ComAviso(F&& Acao) {
    // EAbort comes first because it derives from Exception: an abort ends the action without a
    // message. The caller gets no result, so a failure shows only in the state of the dataset.
    try {
        Acao();
    } catch (const EAbort&) {
    } catch (const Exception& e) {
        MostrarAviso(e.Message());
    } catch (const std::exception& e) {
        MostrarAviso(QString::fromUtf8(e.what()));
    }
}

}  // namespace repGenHeader_impl

QFont FonteRelatorio(qreal Pixels, bool Negrito) {
    QFont f(QStringLiteral("Courier New"));
    // A point is 1/72 inch and a design pixel 1/96, so 10 pixels become 7.5 points.
    f.setPointSizeF(Pixels * 72.0 / 96.0);
    f.setBold(Negrito);
    return f;
}

QString TextoDataCurta(const QVariant& Data) {
    return Data.isNull() ? QString() : FormatDateTime(FormatSettings.ShortDateFormat, VarToDateTime(Data));
}

void TextoNomeEmpresaCabecalho(QString& Valor) {
    // With no company or no settings loaded, Valor keeps the text it came with.
    if (!EmpresaAtual || !Config) return;
    if (Config->GetImprimirRazSclNosRelatorios()) Valor = EmpresaAtual->GetRazaoSocial();
    // Independent of the setting above: with this one alone, the CNPJ follows the trade name
    // already in Valor. The mask turns 11222333000181 into 11.222.333/0001-81.
    if (Config->GetImprimirCNPJNosRelatorios())
        Valor += QStringLiteral(" - ") + AplicarMascara(QStringLiteral("99.999.999/9999-99;0; "), EmpresaAtual->GetCGC());
}

QString AvisoDireitosRelatorio() {
    return QStringLiteral("Quindora Sistemas © %1 - Todos os direitos reservados")
        .arg(FormatDateTime(QStringLiteral("yyyy"), Now()));
}

TqrGenHeader::TqrGenHeader() {
    Page.PaperSize = qrpA4;
    Page.TopMargin = 10;
    Page.BottomMargin = 5;
    Page.LeftMargin = 10;
    Page.RightMargin = 10;
    PrintIfEmpty = false;
    // A snapshot that neither waits on locks nor writes: the queries of one run see the same state
    // of the data, whatever others commit meanwhile.
    IBTransactionRO.Params().SetText(QStringLiteral("concurrency\r\nnowait\r\nread"));
    if (Connection) IBTransactionRO.SetDefaultDatabase(&Connection->Database1);
    // Takes qryDados off the shared transaction that the base constructor gave it.
    UsarTransacaoRO(qryDados);
    CriarComponentes();
    FVersaoSistema = Application ? Application->Version() : QString();
    BeforePrint = [this](TQuickRep&, bool& Imprimir) { qrGenericoBeforePrint(Imprimir); };
    AfterPreview = [this] { TerminarTransacao(); };
    AfterPrint = [this] { TerminarTransacao(); };
}

TqrGenHeader::~TqrGenHeader() {
    // qryDados lives in the base and outlives IBTransactionRO: let it go of
    // the transaction first (a descendant's own queries die before it).
    qryDados.SetTransaction(nullptr);
}

void TqrGenHeader::UsarTransacaoRO(TIBQuery& Query) {
    if (Connection) Query.SetDatabase(&Connection->Database1);
    Query.SetTransaction(&IBTransactionRO);
}

// The parts that depend on the page width are created at Left 0 and get their real place from
// AjustarLargura, which therefore has to come last.
void TqrGenHeader::CriarComponentes() {
    using namespace repGenHeader_impl;
    QRBand1 = AddBand(rbPageHeader, 89, QStringLiteral("QRBand1"));
    QRDBImage1 = QRBand1->AddDBImage(qryDados, QStringLiteral("GLOGOTIPO"), 0, 0, 77, 70);
    QRDBImage1->Stretch = true;
    auto texto = [&](const QString& Campo, qreal Top, QFont Fonte) {
        TQRDBText* t = QRBand1->AddDBText(qryDados, Campo, 96, Top, 0);
        t->Font = Fonte;
        return t;
    };
    QRDBText5 = texto(QStringLiteral("ANOMEFANTASIA"), 2, FonteRelatorio(13, true));
    QRDBText4 = texto(QStringLiteral("AENDERECO"), 20, FonteRelatorio(11));
    QRLabel6 = QRBand1->AddLabel(QStringLiteral("Fone:"), 96, 35);
    QRLabel6->Font = FonteRelatorio(11);
    QRDBText6 = texto(QStringLiteral("AFONE"), 35, FonteRelatorio(11));
    // Measured with the trailing space, so the number starts one character after the label.
    QRDBText6->Left = QRLabel6->Left + QRMeasureText(QRLabel6->Font, QStringLiteral("Fone: ")).width();
    qrdbEmail = texto(QStringLiteral("AEMAIL"), 50, FonteRelatorio(9));

    QRSysData1 = QRBand1->AddSysData(qrsDateTime, 0, 2);
    QRSysData1->Font = FonteRelatorio(11);
    // Room for a full date and time. AjustarLargura subtracts this width from the page's, so it
    // must be set before that call.
    QRSysData1->Width = QRMeasureText(QRSysData1->Font, QStringLiteral("00/00/0000 00:00:00")).width();
    QRSysData1->Alignment = Qt::AlignRight;
    QRLabel3 = QRBand1->AddLabel(QStringLiteral("Data/Hora:"), 0, 2);
    QRLabel3->Font = FonteRelatorio(11);
    QRLabel3->Width = QRMeasureText(QRLabel3->Font, QRLabel3->Caption).width();

    qrlTitulo = QRBand1->AddLabel(QStringLiteral("Título do relatório"), 0, 70);
    qrlTitulo->Font = FonteRelatorio(13, true);
    qrlTitulo->Alignment = Qt::AlignHCenter;
    qrlTitulo->OnPrint = [this](TQRCustomLabel&, QString& Valor) { Valor = ReportTitle; };

    QRDBText5->OnPrint = [](TQRCustomLabel&, QString& Valor) { TextoNomeEmpresaCabecalho(Valor); };
    QRDBText4->OnPrint = [](TQRCustomLabel&, QString& Valor) {
        if (!EmpresaAtual) return;
        QString endereco;
        const QString partes[] = {EmpresaAtual->GetEnderecoCompleto().trimmed(), EmpresaAtual->GetBairro().trimmed(),
                                  EmpresaAtual->GetCidade().trimmed()};
        // Each filled part brings its own separator and the state closes the list: with an empty
        // district the result reads "street, city, state", without a doubled comma.
        for (const QString& p : partes)
            if (!p.isEmpty()) endereco += p + QStringLiteral(", ");
        endereco += EmpresaAtual->GetUF().trimmed();
        if (!endereco.trimmed().isEmpty()) Valor = endereco;
    };
    // Saved only after the phone text has moved beside its label, so the list holds final
    // positions. The before-print step treats these values as read-only.
    for (TQRPrintable* c : std::initializer_list<TQRPrintable*>{qrdbEmail, QRLabel6, QRDBText5, QRDBText4, QRDBText6})
        FPosicoes.push_back({c, c->Left});

    QRBand4 = AddBand(rbPageFooter, 30, QStringLiteral("QRBand4"));
    qrlVersaoSistema = QRBand4->AddLabel(QString(), 0, 2);
    qrlVersaoSistema->Font = FonteRelatorio(9);
    qrlVersaoSistema->OnPrint = [this](TQRCustomLabel&, QString& Valor) {
        Valor = QStringLiteral("Quindora ") + FVersaoSistema;
    };
    QRLabel15 = QRBand4->AddLabel(QString(), 0, 16);
    QRLabel15->Font = FonteRelatorio(9);
    QRLabel15->OnPrint = [](TQRCustomLabel&, QString& Valor) { Valor = AvisoDireitosRelatorio(); };
    QRLabel2 = QRBand4->AddLabel(QStringLiteral("Página:"), 0, 2);
    QRLabel2->Font = FonteRelatorio(11);
    QRSysData2 = QRBand4->AddSysData(qrsPageNumber, 0, 2);
    QRSysData2->Font = FonteRelatorio(11);
    AjustarLargura();
}

void TqrGenHeader::AjustarLargura() {
    const qreal largura = Page.WidthPx();
    QRSysData1->Left = largura - QRSysData1->Width;
    qrlTitulo->Width = largura;
    const qreal rotulo = QRMeasureText(QRLabel2->Font, QStringLiteral("Página: ")).width();
    // Label and number are centred as one block, with 40 pixels kept for the number. On a page 700
    // wide with a label of 60, the label starts at (700 - 60 - 40) / 2 = 300 and the number at
    // 360.
    QRLabel2->Left = (largura - rotulo - 40) / 2;
    QRSysData2->Left = QRLabel2->Left + rotulo;
}

QString TqrGenHeader::TextoPeriodo(const QVariant& DataIni, const QVariant& DataFin) {
    return TRelatorios::TextoPeriodo(DataIni, DataFin);
}

void TqrGenHeader::qrGenericoBeforePrint(bool& PrintReport) {
    // Undoes the shift of an earlier run, in case the company now has a logo. The shift below also
    // relies on QRDBText5 being back at its designed place.
    for (const TPosicao& p : FPosicoes) p.Controle->Left = p.Left;
    const bool temEmpresa = EmpresaAtual != nullptr;
    for (TQRPrintable* c : std::initializer_list<TQRPrintable*>{QRDBImage1, QRDBText5, QRDBText4, QRDBText6, qrdbEmail})
        c->Enabled = temEmpresa;
    if (temEmpresa) {
        EmpresaAtual->Refresh();
        TDataSet& empresa = EmpresaAtual->GetDataSet();
        // These fields were created on qryDados, which need not have the company's columns; only
        // here do they get the dataset they print from.
        for (TQRDBText* t : {QRDBText5, QRDBText4, QRDBText6, qrdbEmail}) t->SetDataSet(empresa);
        QRDBImage1->SetDataSet(empresa);
        const TField* logo = empresa.FindField(QStringLiteral("GLOGOTIPO"));
        // A missing field, a null and an empty image all count as no logo.
        if (!logo || logo->IsNull() || logo->AsBytes().isEmpty()) {
            QRDBImage1->Enabled = false;
            // The distance from logo to name, 96 - 0 = 96, is taken before the loop moves the
            // name. Texts designed at 96 land at 0, and the phone number keeps its distance from
            // its label.
            const qreal deslocamento = QRDBText5->Left - QRDBImage1->Left;
            for (const TPosicao& p : FPosicoes) p.Controle->Left = p.Left - deslocamento;
        }
        qrdbEmail->Enabled = Config && Config->GetImprimirEmailNosRelatorios();
    }
    // Worked out on each run because AjustarLargura may have moved the date since construction; it
    // does not move this label.
    QRLabel3->Left = QRSysData1->Left - QRLabel3->Width - 3;
    // Virtual, so descendants can open their data in another way, but the check that follows looks
    // at qryDados alone.
    AbrirDados();
    // Rows that could not be read: the report has nothing to show.
    if (!qryDados.Active()) PrintReport = false;
}

void TqrGenHeader::AbrirDados() {
    if (qryDados.SQL().Text().trimmed().isEmpty()) return;
    repGenHeader_impl::ComAviso([this] {
        // Closing first makes a second run read the rows again instead of reusing the open set.
        qryDados.Close();
        qryDados.Open();
    });
}

void TqrGenHeader::ExportarDados() {
    if (qryDados.SQL().Text().trimmed().isEmpty()) return;
    repGenHeader_impl::ComAviso([this] {
        // Rows that are already open are exported as they stand, without running the query again.
        if (!qryDados.Active()) qryDados.Open();
        // The exporter works from a grid, so a local one is tied to qryDados through a local data
        // source. Locals are destroyed in reverse order: exporter, grid, then source, each before
        // the object it points to.
        TDataSource fonte;
        fonte.SetDataSet(&qryDados);
        TDBGrid grade;
        grade.SetDataSource(&fonte);
        TmxDCDBGridExport exportador;
        exportador.SetDBGrid(&grade);
        exportador.ExportType = xtExcel;
        exportador.Options = xoClipboardMessage | xoFooterLine | xoHeaderLine | xoShowExportDate | xoShowHeader |
                             xoShowProgress | xoUseAlignments | xoRowNumbers;
        exportador.Execute();
    });
}

// Called after preview and after print, so it may find the transaction already committed and then
// does nothing.
void TqrGenHeader::TerminarTransacao() {
    if (IBTransactionRO.Active()) IBTransactionRO.Commit();
}
