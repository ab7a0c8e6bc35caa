#include "KitBoletoFCQR.h"

#include <Barcode.h>
#include <Classes.h>
#include <CodigoQR.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <QRExport.h>
#include <QuickRpt.h>
#include <Math.h>
#include <QRRotulos.h>
#include <SysUtils.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace KitBoletoFCQR_impl {

// The slip is drawn in millimetres; the engine works in 1/96 inch.
qreal Mm(qreal Milimetros) { return MmToPx(Milimetros); }

constexpr qreal LarguraBoleto = 190;  // A4 less 10 mm each side
constexpr qreal DireitaBoleto = 48;   // the right column of the compensation form
constexpr qreal EsquerdaBoleto = LarguraBoleto - DireitaBoleto;
constexpr qreal LinhaBoleto = 8.5;    // a row of fields

// The slip on a band of the report: the labels, shapes, memo and picture
// the engine lays out and draws.
class TDesenhoNaBanda : public TDesenhoBoleto {
public:
    explicit TDesenhoNaBanda(TQRBand& Banda) : B(Banda) {}
    void Texto(const QString& Texto, qreal X, qreal Y, qreal W, qreal Pontos, bool Negrito,
               Qt::Alignment Alinhamento) override {
        RotuloMm(B, Texto, X, Y, W, Pontos, Negrito, Alinhamento);
    }
    void Paragrafos(const QStringList& Linhas, qreal X, qreal Y, qreal W, qreal H, qreal Pontos) override {
        TQRMemo* memo = B.AddMemo(Linhas, Mm(X), Mm(Y), Mm(W), Mm(H));
        memo->Font = QFont(QStringLiteral("Arial"), 1);
        memo->Font.setPointSizeF(Pontos);
    }
    void Traco(TTraco Tipo, qreal X, qreal Y, qreal W, qreal H, qreal Espessura, Qt::PenStyle Estilo) override {
        TQRShape* s = B.AddShape(Tipo == tcCaixa ? qrsRectangle : Tipo == tcHorizontal ? qrsHorLine : qrsVertLine, Mm(X),
                                 Mm(Y), Mm(W), Mm(H));
        QPen caneta(Qt::black, Espessura);
        caneta.setStyle(Estilo);
        s->Pen = caneta;
    }
    void Imagem(const QImage& Imagem, qreal X, qreal Y, qreal W, qreal H) override {
        B.AddImage(Imagem, Mm(X), Mm(Y), Mm(W), Mm(H))->Stretch = true;
    }
    void Preenchido(const QRectF& Quadrado) override {
        TQRShape* s = B.AddShape(qrsRectangle, Quadrado.left(), Quadrado.top(), Quadrado.width(), Quadrado.height());
        s->Pen = Qt::NoPen;
        s->Brush = Qt::black;
    }

private:
    TQRBand& B;
};

void TracoBoleto(TDesenhoBoleto& D, TDesenhoBoleto::TTraco Tipo, qreal X, qreal Y, qreal W, qreal H,
                 qreal Espessura = 0.5, Qt::PenStyle Estilo = Qt::SolidLine) {
    D.Traco(Tipo, X, Y, W, H, Espessura, Estilo);
}

void RotuloBoleto(TDesenhoBoleto& D, const QString& Texto, qreal X, qreal Y, qreal W, qreal Pontos, bool Negrito = false,
                  Qt::Alignment Alinhamento = Qt::AlignLeft) {
    D.Texto(Texto, X, Y, W, Pontos, Negrito, Alinhamento);
}

// A field: its caption small at the top left of the box, its value under it.
void CampoBoleto(TDesenhoBoleto& B, qreal X, qreal Y, qreal W, const QString& Titulo, const QString& Valor,
                 Qt::Alignment Alinhamento = Qt::AlignLeft, bool Negrito = false, qreal H = LinhaBoleto) {
    TracoBoleto(B, TDesenhoBoleto::tcCaixa, X, Y, W, H);
    RotuloBoleto(B, Titulo, X + 0.8, Y + 0.4, W - 1.6, 5.5);
    if (!Valor.isEmpty()) RotuloBoleto(B, Valor, X + 0.8, Y + 3.6, W - 1.6, 8, Negrito, Alinhamento);
}

QString DataBoleto(TDateTime D) { return D.Value() == 0 ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), D); }

QString ValorBoleto(Currency V) { return FormatCurr(QStringLiteral("#,##0.00"), V); }

QString EnderecoBoleto(const QString& Logradouro, const QString& Numero, const QString& Complemento) {
    QString e = Logradouro.trimmed();
    if (!Numero.trimmed().isEmpty()) e += QStringLiteral(", ") + Numero.trimmed();
    if (!Complemento.trimmed().isEmpty()) e += QStringLiteral(" - ") + Complemento.trimmed();
    return e;
}

QString CidadeUfCepBoleto(const QString& Bairro, const QString& Cidade, const QString& UF, const QString& CEP) {
    QStringList partes;
    if (!Bairro.trimmed().isEmpty()) partes << Bairro.trimmed();
    QString cidade = Cidade.trimmed();
    if (!UF.trimmed().isEmpty()) cidade += QStringLiteral("/") + UF.trimmed();
    if (!cidade.isEmpty()) partes << cidade;
    if (!CEP.trimmed().isEmpty()) partes << QStringLiteral("CEP ") + CEP.trimmed();
    return partes.join(QStringLiteral(" - "));
}

}  // namespace KitBoletoFCQR_impl

using namespace KitBoletoFCQR_impl;

TKitBoletoFCQR::TKitBoletoFCQR() = default;

TKitBoletoFCQR::~TKitBoletoFCQR() = default;

void TKitBoletoFCQR::DesenharBoleto(TDesenhoBoleto& B, int Indice) {
    TKitBoleto& kit = *KitBoleto();
    TKitBanco& banco = kit.Banco();
    TKitCedente& cedente = kit.Cedente();
    TKitTitulo& t = kit.ListadeBoletos().Items(Indice);
    banco.BancoClass().ConferirTitulo(t);
    const QString barras = banco.MontarCodigoBarras(t);
    const QString linha = banco.MontarLinhaDigitavel(barras, t);
    const QString nossoNumero = banco.MontarCampoNossoNumero(t);
    const QString codigoCedente = banco.MontarCampoCodigoCedente(t);
    const QString carteira = banco.MontarCampoCarteira(t);
    const QString numeroBanco =
        QStringLiteral("%1-%2").arg(banco.Numero(), 3, 10, QLatin1Char('0')).arg(banco.Digito() > 9 ? QStringLiteral("X") : QString::number(banco.Digito()));
    QStringList instrucoes = t.Mensagem;
    kit.AdicionarMensagensPadroes(t, instrucoes);
    QByteArray bytesLogo;
    CarregarLogo(bytesLogo, banco.Numero());
    const QImage logo = QImage::fromData(bytesLogo);
    const QString sacado = t.Sacado.NomeSacado + (t.Sacado.CNPJCPF.trimmed().isEmpty()
                                                      ? QString()
                                                      : QStringLiteral(" - CPF/CNPJ: ") + t.Sacado.CNPJCPF);
    const QString beneficiario =
        cedente.Nome + (cedente.CNPJCPF().isEmpty() ? QString() : QStringLiteral(" - CNPJ: ") + cedente.CNPJCPF());
    const QString emv = t.QrCode().EMV.trimmed();

    // The bank's header: logo (or name), number, and the typed line.
    const auto cabecalho = [&](qreal Y, qreal W, const QString& Direito, qreal Pontos) {
        if (!logo.isNull()) {
            B.Imagem(logo, 0, Y, 38, 8);
        } else {
            RotuloBoleto(B, banco.Nome(), 0, Y + 2, 38, 9, true);
        }
        TracoBoleto(B, TDesenhoBoleto::tcVertical, 39, Y + 1, 0, 8, 0.8);
        RotuloBoleto(B, numeroBanco, 39.5, Y + 2, 17, 14, true, Qt::AlignHCenter);
        TracoBoleto(B, TDesenhoBoleto::tcVertical, 57, Y + 1, 0, 8, 0.8);
        RotuloBoleto(B, Direito, 58, Y + 3, W - 58, Pontos, true, Qt::AlignRight);
    };

    // ---- Payer's receipt
    const qreal wr = emv.isEmpty() ? LarguraBoleto : 150;
    cabecalho(0, wr, linha, emv.isEmpty() ? 10 : 8.5);
    qreal y = 10;
    CampoBoleto(B, 0, y, wr * 0.5, QStringLiteral("Beneficiário"), cedente.Nome);
    CampoBoleto(B, wr * 0.5, y, wr * 0.25, QStringLiteral("Agência / Código do Beneficiário"), codigoCedente);
    CampoBoleto(B, wr * 0.75, y, wr * 0.25, QStringLiteral("Vencimento"), DataBoleto(t.Vencimento()), Qt::AlignRight, true);
    y += LinhaBoleto;
    CampoBoleto(B, 0, y, wr * 0.5, QStringLiteral("Pagador"), t.Sacado.NomeSacado);
    CampoBoleto(B, wr * 0.5, y, wr * 0.25, QStringLiteral("Nosso Número"), nossoNumero, Qt::AlignRight);
    CampoBoleto(B, wr * 0.75, y, wr * 0.25, QStringLiteral("Nº do Documento"), t.NumeroDocumento, Qt::AlignRight);
    y += LinhaBoleto;
    CampoBoleto(B, 0, y, wr * 0.25, QStringLiteral("(=) Valor do Documento"), ValorBoleto(t.ValorDocumento()), Qt::AlignRight, true);
    CampoBoleto(B, wr * 0.25, y, wr * 0.25, QStringLiteral("(-) Desconto / Abatimento"), QString());
    CampoBoleto(B, wr * 0.5, y, wr * 0.25, QStringLiteral("(+) Mora / Multa"), QString());
    CampoBoleto(B, wr * 0.75, y, wr * 0.25, QStringLiteral("(=) Valor Cobrado"), QString());
    y += LinhaBoleto;
    RotuloBoleto(B, (cedente.CNPJCPF().isEmpty() ? QString() : QStringLiteral("CNPJ: ") + cedente.CNPJCPF() + QStringLiteral(" - ")) +
                  QStringLiteral("Endereço do Beneficiário: ") +
                  EnderecoBoleto(cedente.Logradouro, cedente.NumeroRes, cedente.Complemento) + QStringLiteral(" - ") +
                  CidadeUfCepBoleto(cedente.Bairro, cedente.Cidade, cedente.UF, cedente.CEP),
           0, y + 0.8, wr, 6.5);
    RotuloBoleto(B, QStringLiteral("Recibo do Pagador"), 0, y + 4.5, wr / 2, 8, true);
    RotuloBoleto(B, QStringLiteral("Autenticação Mecânica"), wr / 2, y + 4.5, wr / 2, 6.5, false, Qt::AlignRight);
    if (!emv.isEmpty()) {
        // The PIX charge of the same title: the QR code drawn module by module, black on white.
        const TCodigoQR qr(emv);
        if (!qr.Vazio()) {
            const qreal lado = 34, modulo = lado / (qr.Lado() + 2);
            for (const QRectF& r : qr.Modulos(Mm(wr + 4) + Mm(modulo), Mm(2) + Mm(modulo), Mm(modulo))) B.Preenchido(r);
            RotuloBoleto(B, QStringLiteral("Pague com PIX"), wr + 4, 37, lado, 7, true, Qt::AlignHCenter);
        }
    }

    // ---- The cut line
    y = 52;
    TracoBoleto(B, TDesenhoBoleto::tcHorizontal, 0, y, LarguraBoleto, 0, 0.4, Qt::DashLine);
    RotuloBoleto(B, QStringLiteral("Corte na linha pontilhada"), LarguraBoleto - 40, y + 0.5, 40, 5.5, false, Qt::AlignRight);

    // ---- Compensation form
    y = 58;
    cabecalho(y, LarguraBoleto, linha, 11);
    y += 10;
    CampoBoleto(B, 0, y, EsquerdaBoleto, QStringLiteral("Local de Pagamento"), t.LocalPagamento);
    CampoBoleto(B, EsquerdaBoleto, y, DireitaBoleto, QStringLiteral("Vencimento"), DataBoleto(t.Vencimento()), Qt::AlignRight, true);
    y += LinhaBoleto;
    CampoBoleto(B, 0, y, EsquerdaBoleto, QStringLiteral("Beneficiário"), beneficiario);
    CampoBoleto(B, EsquerdaBoleto, y, DireitaBoleto, QStringLiteral("Agência / Código do Beneficiário"), codigoCedente, Qt::AlignRight);
    y += LinhaBoleto;
    CampoBoleto(B, 0, y, 28, QStringLiteral("Data do Documento"), DataBoleto(t.DataDocumento));
    CampoBoleto(B, 28, y, 36, QStringLiteral("Nº do Documento"), t.NumeroDocumento);
    CampoBoleto(B, 64, y, 20, QStringLiteral("Espécie Doc."), t.EspecieDoc);
    CampoBoleto(B, 84, y, 14, QStringLiteral("Aceite"), FormatarAceite(t));
    CampoBoleto(B, 98, y, EsquerdaBoleto - 98, QStringLiteral("Data Processamento"), DataBoleto(t.DataProcessamento));
    CampoBoleto(B, EsquerdaBoleto, y, DireitaBoleto, QStringLiteral("Nosso Número"), nossoNumero, Qt::AlignRight);
    y += LinhaBoleto;
    CampoBoleto(B, 0, y, 28, QStringLiteral("Uso do Banco"), t.UsoBanco);
    CampoBoleto(B, 28, y, 20, QStringLiteral("Carteira"), carteira);
    CampoBoleto(B, 48, y, 16, QStringLiteral("Espécie"), t.EspecieMod.isEmpty() ? QStringLiteral("R$") : t.EspecieMod);
    CampoBoleto(B, 64, y, 34, QStringLiteral("Quantidade"), QString());
    CampoBoleto(B, 98, y, EsquerdaBoleto - 98, QStringLiteral("Valor"), QString());
    CampoBoleto(B, EsquerdaBoleto, y, DireitaBoleto, QStringLiteral("(=) Valor do Documento"), ValorBoleto(t.ValorDocumento()), Qt::AlignRight,
          true);
    y += LinhaBoleto;
    const qreal alturaInstrucoes = 5 * LinhaBoleto;
    TracoBoleto(B, TDesenhoBoleto::tcCaixa, 0, y, EsquerdaBoleto, alturaInstrucoes);
    RotuloBoleto(B, QStringLiteral("Instruções (Texto de responsabilidade do beneficiário)"), 0.8, y + 0.4, EsquerdaBoleto - 1.6, 5.5);
    B.Paragrafos(instrucoes, 0.8, y + 3.4, EsquerdaBoleto - 1.6, alturaInstrucoes - 4, 7.5);
    const QString direita[] = {QStringLiteral("(-) Desconto / Abatimento"), QStringLiteral("(-) Outras Deduções"),
                               QStringLiteral("(+) Mora / Multa"), QStringLiteral("(+) Outros Acréscimos"),
                               QStringLiteral("(=) Valor Cobrado")};
    for (int i = 0; i < 5; ++i) CampoBoleto(B, EsquerdaBoleto, y + i * LinhaBoleto, DireitaBoleto, direita[i], QString());
    y += alturaInstrucoes;
    const qreal alturaPagador = 15;
    TracoBoleto(B, TDesenhoBoleto::tcCaixa, 0, y, LarguraBoleto, alturaPagador);
    RotuloBoleto(B, QStringLiteral("Pagador"), 0.8, y + 0.4, 30, 5.5);
    RotuloBoleto(B, sacado, 0.8, y + 3.2, LarguraBoleto - 1.6, 8);
    RotuloBoleto(B, EnderecoBoleto(t.Sacado.Logradouro, t.Sacado.Numero, t.Sacado.Complemento), 0.8, y + 6.6, LarguraBoleto - 1.6, 8);
    RotuloBoleto(B, CidadeUfCepBoleto(t.Sacado.Bairro, t.Sacado.Cidade, t.Sacado.UF, t.Sacado.CEP), 0.8, y + 10, LarguraBoleto - 1.6, 8);
    y += alturaPagador;
    RotuloBoleto(B, QStringLiteral("Sacador/Avalista: ") + t.Sacado.GetNomeAvalista(), 0.8, y + 0.4, EsquerdaBoleto, 6.5);
    RotuloBoleto(B, QStringLiteral("Autenticação Mecânica - Ficha de Compensação"), EsquerdaBoleto - 30, y + 0.4, DireitaBoleto + 30, 6.5,
           true, Qt::AlignRight);
    y += 4;
    // FEBRABAN's barcode: interleaved 2 of 5, narrow bar 0.254 mm, wide three narrow, 13 mm tall.
    TBarcode b;
    b.SetKind(bcCode25Interleaved);
    b.SetRatio(3);
    b.SetText(barras);
    b.SetModule(Mm(0.254));
    b.SetHeight(Mm(13));
    for (const QRectF& r : b.Bars(Mm(2), Mm(y))) B.Preenchido(r);
}

std::unique_ptr<TQuickRep> TKitBoletoFCQR::CriarRelatorio() {
    TKitBoletoFCClass::Imprimir();
    auto rel = std::make_unique<TQuickRep>();
    rel->Page.PaperSize = qrpA4;
    rel->Page.LeftMargin = rel->Page.RightMargin = 10;
    rel->Page.TopMargin = rel->Page.BottomMargin = 8;
    rel->ReportTitle = TituloPreview.isEmpty() ? QStringLiteral("Boleto") : TituloPreview;
    rel->PrinterSettings.PrinterName = Impressora.isEmpty() ? PrinterName : Impressora;
    // The slips hang from the summary band: the engine lets its children move
    // on to new pages (a title band's stay on the first, one over another).
    TQRBand* anterior = rel->AddBand(rbSummary, 0, QStringLiteral("Boletos"));
    const int total = KitBoleto()->ListadeBoletos().Count();
    bool primeiro = true;
    for (int i = 0; i < total; ++i) {
        if (IndiceImprimirIndividual >= 0 && i != IndiceImprimirIndividual) continue;
        TQRBand* slip = anterior->ChildBand();
        slip->Height = Mm(250);
        slip->ForceNewPage = !primeiro;
        primeiro = false;
        TDesenhoNaBanda desenho(*slip);
        DesenharBoleto(desenho, i);
        anterior = slip;
    }
    return rel;
}

void TKitBoletoFCQR::Imprimir() {
    std::unique_ptr<TQuickRep> rel = CriarRelatorio();
    switch (Filtro) {
        case fiPDF:
            rel->ExportToPdf(NomeArquivo());
            break;
        case fiHTML: {
            QFile f(NomeArquivo());
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw EKitBoleto(QStringLiteral("Não foi possível criar o arquivo %1").arg(NomeArquivo()));
            f.write(QRHtmlExportado(rel->Prepare(), rel->ReportTitle).toUtf8());
            break;
        }
        case fiJPG: {
            // One picture per slip: the first keeps the name, the others are numbered after it.
            const TQRPreparedReport p = rel->Prepare();
            QTemporaryDir pasta;
            for (int i = 0; i < p.PageCount(); ++i) {
                const QString png = pasta.filePath(QStringLiteral("p.png"));
                p.ExportToPng(png, i, 150);
                const QString nome = i == 0 ? NomeArquivo()
                                            : ChangeFileExt(NomeArquivo(), QString()) + QStringLiteral("_%1.jpg").arg(i + 1);
                if (!QImage(png).convertToFormat(QImage::Format_Grayscale8).save(nome, "JPG"))
                    throw EKitBoleto(QStringLiteral("Não foi possível criar o arquivo %1").arg(nome));
            }
            break;
        }
        default:
            for (int c = 0; c < qMax(1, NumCopias()); ++c) {
                if (MostrarPreview) {
                    rel->PreviewModal();
                    break;
                }
                rel->Print();
            }
            break;
    }
}

void TKitBoletoFCQR::ImprimirStream(TStream* Stream) {
    TKitBoletoFCClass::ImprimirStream(Stream);
    std::unique_ptr<TQuickRep> rel = CriarRelatorio();
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("boleto.pdf"));
    rel->ExportToPdf(pdf);
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly)) throw EKitBoleto(QStringLiteral("Não foi possível ler o PDF do boleto"));
    const QByteArray dados = f.readAll();
    Stream->WriteBuffer(dados.constData(), dados.size());
}
