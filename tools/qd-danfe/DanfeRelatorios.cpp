#include "DanfeRelatorios.h"

#include <Barcode.h>
#include <CodigoQR.h>
#include <QRRotulos.h>

#include <QPainter>

#include <memory>

namespace DanfeRelatorios_impl {

// Layouts are drawn in millimetres; the engine works in 1/96 inch.
qreal M(qreal Mm) { return MmToPx(Mm); }

constexpr qreal LarguraA4 = 196;  // 210 mm less 7 mm each side
constexpr qreal Margem = 7;
// The receipt stub with its cut and the gap after it: atop the portrait's
// first page, up the landscape's left edge (as long there as the portrait is wide).
constexpr qreal FaixaCanhoto = 18;

// A band in the portrait DANFE's millimetres. Across the sheet the landscape
// moves them by X0 and stretches them by Escala; down it they stay, and so
// do the fonts.
struct TAreaMm {
    // A band alone is the portrait's own frame.
    TAreaMm(TQRBand& Banda, qreal Esquerda = 0, qreal Fator = 1)  // NOLINT: implicit on purpose
        : B(Banda), X0(Esquerda), Escala(Fator) {}
    qreal X(qreal Mm) const { return X0 + Mm * Escala; }
    qreal W(qreal Mm) const { return Mm * Escala; }
    TQRBand& B;
    qreal X0, Escala;
};

TQRMemo* Memo(const TAreaMm& A, const QString& Texto, qreal X, qreal Y, qreal W, qreal H, qreal Pontos,
              bool Negrito = false, Qt::Alignment Alinhamento = Qt::AlignLeft) {
    TQRMemo* m = A.B.AddMemo(Texto.split(QLatin1Char('\n')), M(A.X(X)), M(Y), M(A.W(W)), M(H));
    m->Font = QFont(QStringLiteral("Arial"), 1);
    m->Font.setPointSizeF(Pontos);
    m->Font.setBold(Negrito);
    m->Alignment = Alinhamento;
    return m;
}

TQRLabel* Rotulo(const TAreaMm& A, const QString& Texto, qreal X, qreal Y, qreal W, qreal Pontos, bool Negrito = false,
                 Qt::Alignment Alinhamento = Qt::AlignLeft) {
    return RotuloMm(A.B, Texto, A.X(X), Y, A.W(W), Pontos, Negrito, Alinhamento);
}

void Retangulo(const TAreaMm& A, qreal X, qreal Y, qreal W, qreal H) {
    TQRShape* s = A.B.AddShape(qrsRectangle, M(A.X(X)), M(Y), M(A.W(W)), M(H));
    s->Pen = QPen(Qt::black, 0.75);
}

// One framed field of the DANFE: its caption in small capitals above the value.
void Caixa(const TAreaMm& A, qreal X, qreal Y, qreal W, qreal H, const QString& Titulo, const QString& Valor,
           Qt::Alignment Alinhamento = Qt::AlignLeft, qreal Pontos = 8) {
    Retangulo(A, X, Y, W, H);
    Rotulo(A, Titulo, X + 0.6, Y + 0.3, W - 1.2, 5);
    Memo(A, Valor, X + 0.6, Y + 2.6, W - 1.2, H - 2.8, Pontos, false, Alinhamento);
}

void Secao(const TAreaMm& A, const QString& Titulo, qreal Y) { Rotulo(A, Titulo, 0, Y, LarguraA4, 6, true); }

struct TLinhaCaixa {
    qreal X, W;
    QString Titulo, Valor;
    Qt::Alignment Alinhamento = Qt::AlignLeft;
};

void LinhaDeCaixas(const TAreaMm& A, qreal Y, qreal H, const QList<TLinhaCaixa>& Caixas) {
    for (const auto& c : Caixas) Caixa(A, c.X, Y, c.W, H, c.Titulo, c.Valor, c.Alinhamento);
}

// The landscape's receipt stub: the portrait's, drawn in a band of its own,
// turned a quarter counter-clockwise onto the page, so that its top edge
// lies along the page's left one and it reads as the portrait's once the
// sheet is turned.
class TCanhotoGirado : public TQRPrintable {
public:
    // Comprimento: the stub's width in the portrait, which runs up the page.
    TCanhotoGirado(TQRBand& Parent, const TQRBand& Canhoto, qreal Comprimento)
        : TQRPrintable(Parent, 0, 0, 0, 0), FCanhoto(Canhoto), FComprimento(Comprimento) {}
    void Print(TQRBandInstance& Target) override {
        TQRBandInstance retrato;
        for (const auto& c : FCanhoto.Controls()) c->Print(retrato);
        for (TQRPrimitive p : retrato.Items) {
            const QRectF r = p.Rect;
            p.Rect = QRectF(Left + r.top(), Top + FComprimento - r.right(), r.height(), r.width());
            p.Vertical = p.Kind == TQRPrimitiveKind::Text;
            Target.Items.push_back(std::move(p));
        }
    }

private:
    const TQRBand& FCanhoto;
    qreal FComprimento;  // 1/96 inch
};

QString EnderecoLinha(const TDanfeEndereco& E) {
    QStringList partes{E.Logradouro};
    if (!E.Bairro.isEmpty()) partes << E.Bairro;
    partes << E.Municipio + QStringLiteral(" - ") + E.UF;
    if (!E.CEP.isEmpty()) partes << QStringLiteral("CEP ") + E.CEP;
    return partes.join(QStringLiteral(", "));
}

// Item columns: caption, width (mm), field, right-aligned.
struct TColuna {
    const char* Titulo;
    qreal W;
    const char* Campo;
    bool Direita;
};
constexpr TColuna Colunas[] = {
    {"CÓDIGO", 16, "CODIGO", false},
    {"DESCRIÇÃO DO PRODUTO / SERVIÇO", 47, "DESCRICAO", false},
    {"NCM/SH", 13, "NCM", false},
    {"CST", 8, "CST", false},
    {"CFOP", 9, "CFOP", false},
    {"UN", 8, "UNIDADE", false},
    {"QUANT.", 14, "QUANTIDADE", true},
    {"VALOR UNIT.", 15, "VALOR_UNITARIO", true},
    {"VALOR TOTAL", 15, "VALOR_TOTAL", true},
    {"B.CÁLC. ICMS", 13, "BASE_ICMS", true},
    {"VALOR ICMS", 12, "VALOR_ICMS", true},
    {"VALOR IPI", 11, "VALOR_IPI", true},
    {"ALÍQ. ICMS", 7.5, "ALIQ_ICMS", true},
    {"ALÍQ. IPI", 7.5, "ALIQ_IPI", true},
};

void CriarDadosItens(TClientDataSet& Dados, const QList<TDanfeItem>& Itens) {
    for (const auto& c : Colunas) Dados.FieldDefs().Add(QLatin1String(c.Campo), ftString, 500);
    Dados.CreateDataSet();
    for (const TDanfeItem& i : Itens) {
        Dados.Append();
        const QString valores[] = {i.Codigo,    i.Descricao,  i.NCM,           i.CST,        i.CFOP,
                                   i.Unidade,   i.Quantidade, i.ValorUnitario, i.ValorTotal, i.BaseICMS,
                                   i.ValorICMS, i.ValorIPI,   i.AliquotaICMS,  i.AliquotaIPI};
        for (size_t k = 0; k < std::size(Colunas); ++k)
            Dados.FieldByName(QLatin1String(Colunas[k].Campo)).SetAsString(valores[k]);
        Dados.Post();
    }
}

// Whole pixels per module, so the scaled picture keeps square modules.
QImage ImagemQRCode(const QString& Texto) { return TCodigoQR(Texto).Imagem(8); }

}  // namespace DanfeRelatorios_impl

using namespace DanfeRelatorios_impl;

void AdicionarCodigoBarrasChave(TQRBand& Banda, const QString& Chave, qreal Left, qreal Top, qreal Largura,
                                qreal Altura) {
    // Set C alone carries only digits; an issuer's alphanumeric CNPJ puts
    // letters in the key, which then go in set B.
    TBarcode b;
    b.SetKind(bcCode128);
    b.SetText(Chave);
    const qsizetype modulos = b.Modules().size();
    if (modulos == 0) return;
    b.SetModule(Largura / modulos);
    b.SetHeight(Altura);
    for (const QRectF& r : b.Bars(Left, Top)) {
        TQRShape* s = Banda.AddShape(qrsRectangle, r.left(), r.top(), r.width(), r.height());
        s->Pen = Qt::NoPen;
        s->Brush = Qt::black;
    }
}

void AdicionarQRCode(TQRBand& Banda, const QString& Texto, qreal Left, qreal Top, qreal Lado) {
    const QImage img = ImagemQRCode(Texto);
    if (img.isNull()) return;
    Banda.AddImage(img, Left, Top, Lado, Lado)->Stretch = true;
}

// ---- DANFE NF-e ---------------------------------------------------------------------

TqrDANFE::TqrDANFE(const TDanfeNota& Nota) : FNota(Nota) {
    Page.PaperSize = qrpA4;
    Page.LeftMargin = Page.RightMargin = Page.TopMargin = Page.BottomMargin = Margem;
    ReportTitle = QStringLiteral("DANFE ") + FNota.Chave;
    Options.FirstPageHeader = false;
    TQRBand* titulo = AddBand(rbTitle, 0, QStringLiteral("Titulo"));
    qreal topo = FaixaCanhoto;
    if (FNota.Paisagem) {
        Page.Orientation = poLandscape;
        FEsquerda = FaixaCanhoto;
        FEscala = (Page.SizeMm().width() - 2 * Margem - FaixaCanhoto) / LarguraA4;
        FCanhoto = std::make_unique<TQRBand>(*this, rbChild, 0, QStringLiteral("Canhoto"));
        CriarCanhoto(*FCanhoto);
        titulo->AddControl(std::make_unique<TCanhotoGirado>(*titulo, *FCanhoto, M(LarguraA4)));
        topo = 0;
    } else {
        CriarCanhoto(*titulo);
    }
    titulo->Height = M(CriarQuadros(*titulo, CriarCabecalho(*titulo, topo) + 1) + 1);
    TQRBand* cabecalho = AddBand(rbPageHeader, 0, QStringLiteral("Cabecalho"));
    cabecalho->Height = M(CriarCabecalho(*cabecalho, 0) + 3);
    CriarItens();
}

void TqrDANFE::CriarCanhoto(TQRBand& B) {
    const TDanfeNota& n = FNota;
    Memo(B,
         QStringLiteral("RECEBEMOS DE %1 OS PRODUTOS E/OU SERVIÇOS CONSTANTES DA NOTA FISCAL ELETRÔNICA INDICADA "
                        "AO LADO. EMISSÃO: %2 - VALOR TOTAL: R$ %3 - DESTINATÁRIO: %4")
             .arg(n.Emitente.Nome, n.Emissao, n.ValorTotal, n.Destinatario.Nome),
         0.6, 0.5, 158, 7, 6);
    Retangulo(B, 0, 0, 160, 7);
    Caixa(B, 0, 7, 40, 8, QStringLiteral("DATA DE RECEBIMENTO"), {});
    Caixa(B, 40, 7, 120, 8, QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), {});
    Retangulo(B, 160, 0, 36, 15);
    RotuloMm(B, QStringLiteral("NF-e"), 160, 1, 36, 10, true, Qt::AlignHCenter);
    RotuloMm(B, QStringLiteral("Nº ") + n.Numero, 160, 6, 36, 8, true, Qt::AlignHCenter);
    RotuloMm(B, QStringLiteral("SÉRIE ") + n.Serie, 160, 10, 36, 8, true, Qt::AlignHCenter);
    TQRShape* corte = B.AddShape(qrsHorLine, 0, M(16), M(LarguraA4), M(1));
    corte->Pen = QPen(Qt::black, 0.75, Qt::DashLine);
}

qreal TqrDANFE::CriarCabecalho(TQRBand& Banda, qreal Y) {
    const TDanfeNota& n = FNota;
    const TAreaMm B(Banda, FEsquerda, FEscala);
    qreal y = Y;
    // Issuer, the DANFE box and the key with its barcode.
    Retangulo(B, 0, y, 78, 32);
    Rotulo(B, QStringLiteral("IDENTIFICAÇÃO DO EMITENTE"), 0.6, y + 0.3, 76, 5);
    Memo(B, n.Emitente.Nome, 1, y + 3, 76, 9, 10, true, Qt::AlignHCenter);
    const TDanfeEndereco& e = n.Emitente.Endereco;
    Memo(B,
         e.Logradouro + QLatin1Char('\n') + e.Bairro + QStringLiteral(" - CEP ") + e.CEP + QLatin1Char('\n') +
             e.Municipio + QStringLiteral(" - ") + e.UF +
             (e.Fone.isEmpty() ? QString() : QStringLiteral(" - Fone: ") + e.Fone),
         1, y + 13, 76, 18, 7, false, Qt::AlignHCenter);
    Retangulo(B, 78, y, 34, 32);
    Rotulo(B, QStringLiteral("DANFE"), 78, y + 1, 34, 13, true, Qt::AlignHCenter);
    Memo(B, QStringLiteral("Documento Auxiliar da\nNota Fiscal Eletrônica"), 78, y + 7, 34, 6, 6, false,
         Qt::AlignHCenter);
    Memo(B, QStringLiteral("0 - ENTRADA\n1 - SAÍDA"), 81, y + 14, 20, 6, 6);
    Retangulo(B, 101, y + 14, 7, 6);
    Rotulo(B, n.TipoNF, 101, y + 14.8, 7, 11, true, Qt::AlignHCenter);
    Rotulo(B, QStringLiteral("Nº ") + n.Numero, 78, y + 21, 34, 8, true, Qt::AlignHCenter);
    Rotulo(B, QStringLiteral("SÉRIE ") + n.Serie, 78, y + 24.5, 34, 8, true, Qt::AlignHCenter);
    TQRSysData* folha =
        Banda.AddSysData(qrsPageNumberOfCount, M(B.X(78)), M(y + 28), M(B.W(34)), QStringLiteral("FOLHA %1/%2"));
    folha->Font = QFont(QStringLiteral("Arial"), 7);
    folha->Alignment = Qt::AlignHCenter;
    Retangulo(B, 112, y, 84, 12);
    AdicionarCodigoBarrasChave(Banda, n.Chave, M(B.X(115)), M(y + 1), M(B.W(78)), M(10));
    Caixa(B, 112, y + 12, 84, 7, QStringLiteral("CHAVE DE ACESSO"), FormatarChave(n.Chave), Qt::AlignHCenter);
    Retangulo(B, 112, y + 19, 84, 13);
    Memo(B,
         QStringLiteral("Consulta de autenticidade no portal nacional da NF-e www.nfe.fazenda.gov.br/portal ou no "
                        "site da Sefaz Autorizadora"),
         114, y + 21, 80, 10, 7, false, Qt::AlignHCenter);
    y += 32;
    const bool epec = n.Protocolo.isEmpty() && !n.ProtocoloEPEC.isEmpty();
    LinhaDeCaixas(
        B, y, 7,
        {{0, 112, QStringLiteral("NATUREZA DA OPERAÇÃO"), n.NaturezaOperacao},
         {112, 84,
          epec ? QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DO EPEC") : QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"),
          epec ? n.ProtocoloEPEC : n.Protocolo, Qt::AlignHCenter}});
    LinhaDeCaixas(B, y + 7, 7,
                  {{0, 65, QStringLiteral("INSCRIÇÃO ESTADUAL"), n.Emitente.IE},
                   {65, 65, QStringLiteral("INSC. ESTADUAL DO SUBST. TRIBUTÁRIO"), n.Emitente.IEST},
                   {130, 66, QStringLiteral("CNPJ / CPF"), n.Emitente.CNPJCPF}});
    return y + 14;
}

qreal TqrDANFE::CriarQuadros(TQRBand& Banda, qreal Y) {
    const TDanfeNota& n = FNota;
    const TAreaMm B(Banda, FEsquerda, FEscala);
    const TDanfeParte& d = n.Destinatario;
    qreal y = Y;
    Secao(B, QStringLiteral("DESTINATÁRIO / REMETENTE"), y);
    y += 3;
    LinhaDeCaixas(B, y, 7,
                  {{0, 120, QStringLiteral("NOME / RAZÃO SOCIAL"), d.Nome},
                   {120, 40, QStringLiteral("CNPJ / CPF"), d.CNPJCPF},
                   {160, 36, QStringLiteral("DATA DA EMISSÃO"), n.Emissao}});
    LinhaDeCaixas(B, y + 7, 7,
                  {{0, 90, QStringLiteral("ENDEREÇO"), d.Endereco.Logradouro},
                   {90, 45, QStringLiteral("BAIRRO / DISTRITO"), d.Endereco.Bairro},
                   {135, 25, QStringLiteral("CEP"), d.Endereco.CEP},
                   {160, 36, QStringLiteral("DATA DA SAÍDA/ENTRADA"), n.SaidaEntrada}});
    LinhaDeCaixas(B, y + 14, 7,
                  {{0, 80, QStringLiteral("MUNICÍPIO"), d.Endereco.Municipio},
                   {80, 35, QStringLiteral("FONE / FAX"), d.Endereco.Fone},
                   {115, 10, QStringLiteral("UF"), d.Endereco.UF},
                   {125, 71, QStringLiteral("INSCRIÇÃO ESTADUAL"), d.IE}});
    y += 22;
    Secao(B, QStringLiteral("FATURA / DUPLICATAS"), y);
    y += 3;
    // The bills follow one another in one box, wrapping to its second line.
    QStringList duplicatas;
    for (const auto& dup : n.Duplicatas)
        duplicatas << QStringLiteral("%1  %2  R$ %3").arg(dup.Numero, dup.Vencimento, dup.Valor);
    Caixa(B, 0, y, LarguraA4, 8, QStringLiteral("DUPLICATAS"), duplicatas.join(QStringLiteral("   |   ")),
          Qt::AlignLeft, 6);
    y += 9;
    Secao(B, QStringLiteral("CÁLCULO DO IMPOSTO"), y);
    y += 3;
    const qreal w = LarguraA4 / 6;
    for (int i = 0; i < n.Totais.size(); ++i)
        Caixa(B, (i % 6) * w, y + (i / 6) * 7, w, 7, n.Totais[i].first, n.Totais[i].second, Qt::AlignRight);
    y += 15;
    Secao(B, QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"), y);
    y += 3;
    const TDanfeParte& t = n.Transportador;
    LinhaDeCaixas(B, y, 7,
                  {{0, 70, QStringLiteral("RAZÃO SOCIAL"), t.Nome},
                   {70, 40, QStringLiteral("FRETE POR CONTA"), n.ModalidadeFrete},
                   {110, 20, QStringLiteral("CÓDIGO ANTT"), n.RNTC},
                   {130, 20, QStringLiteral("PLACA DO VEÍCULO"), n.Placa},
                   {150, 10, QStringLiteral("UF"), n.UFPlaca},
                   {160, 36, QStringLiteral("CNPJ / CPF"), t.CNPJCPF}});
    LinhaDeCaixas(B, y + 7, 7,
                  {{0, 90, QStringLiteral("ENDEREÇO"), t.Endereco.Logradouro},
                   {90, 60, QStringLiteral("MUNICÍPIO"), t.Endereco.Municipio},
                   {150, 10, QStringLiteral("UF"), t.Endereco.UF},
                   {160, 36, QStringLiteral("INSCRIÇÃO ESTADUAL"), t.IE}});
    LinhaDeCaixas(B, y + 14, 7,
                  {{0, 25, QStringLiteral("QUANTIDADE"), n.Volumes, Qt::AlignRight},
                   {25, 35, QStringLiteral("ESPÉCIE"), n.Especie},
                   {60, 35, QStringLiteral("MARCA"), n.Marca},
                   {95, 35, QStringLiteral("NUMERAÇÃO"), n.NumeracaoVolumes},
                   {130, 33, QStringLiteral("PESO BRUTO"), n.PesoBruto, Qt::AlignRight},
                   {163, 33, QStringLiteral("PESO LÍQUIDO"), n.PesoLiquido, Qt::AlignRight}});
    return y + 21;
}

void TqrDANFE::CriarItens() {
    CriarDadosItens(FItens, FNota.Itens);
    DataSet = &FItens;
    const TAreaMm cab(*AddBand(rbColumnHeader, M(10), QStringLiteral("CabecalhoItens")), FEsquerda, FEscala);
    Secao(cab, QStringLiteral("DADOS DOS PRODUTOS / SERVIÇOS"), 0);
    const TAreaMm det(*AddBand(rbDetail, M(3.6), QStringLiteral("Item")), FEsquerda, FEscala);
    qreal x = 0;
    for (const auto& c : Colunas) {
        const Qt::Alignment al = c.Direita ? Qt::AlignRight : Qt::AlignLeft;
        Retangulo(cab, x, 3, c.W, 7);
        const QString titulo = qstrcmp(c.Campo, "CST") == 0 ? FNota.TituloSituacao : QString::fromUtf8(c.Titulo);
        Memo(cab, titulo, x + 0.3, 3.5, c.W - 0.6, 6.5, 5, false, Qt::AlignHCenter);
        TQRDBText* campo =
            det.B.AddDBText(FItens, QLatin1String(c.Campo), M(det.X(x + 0.4)), M(0.4), M(det.W(c.W - 0.8)));
        campo->Font = QFont(QStringLiteral("Arial"), 1);
        campo->Font.setPointSizeF(6);
        campo->Alignment = al;
        campo->WordWrap = campo->AutoStretch = true;
        x += c.W;
    }
    // Above the row: a row grows with a description that wraps, and a line
    // at the bottom of the one-line row would strike through its second line.
    TQRShape* linha = det.B.AddShape(qrsHorLine, M(det.X(0)), 0, M(det.W(LarguraA4)), 0);
    linha->Pen = QPen(Qt::gray, 0.25);

    const TAreaMm adicionais(*AddBand(rbSummary, M(36), QStringLiteral("DadosAdicionais")), FEsquerda, FEscala);
    Secao(adicionais, QStringLiteral("DADOS ADICIONAIS"), 1);
    QString complementares = FNota.InformacoesComplementares;
    if (FNota.Protocolo.isEmpty() && !FNota.ProtocoloEPEC.isEmpty())
        complementares.prepend(QStringLiteral(
            "DANFE impresso em contingência - EPEC regularmente recebido pela Receita Federal do Brasil\n"));
    if (FNota.Homologacao)
        complementares.prepend(QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL\n"));
    Caixa(adicionais, 0, 4, 130, 32, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), complementares, Qt::AlignLeft, 6);
    Caixa(adicionais, 130, 4, 66, 32, QStringLiteral("RESERVADO AO FISCO"), FNota.InformacoesFisco, Qt::AlignLeft, 6);
}

// ---- DANFE NFC-e --------------------------------------------------------------------

TqrDANFCe::TqrDANFCe(const TDanfeNota& Nota) : FNota(Nota) {
    // An 80 mm roll prints 72 mm: the receipt is that column at the page's left.
    Page.PaperSize = qrpA4;
    Page.LeftMargin = 4;
    Page.RightMargin = 210 - 4 - 72;
    Page.TopMargin = Page.BottomMargin = 4;
    ReportTitle = QStringLiteral("DANFE NFC-e ") + FNota.Chave;
    const qreal L = 72;
    const TDanfeNota& n = FNota;
    TQRBand* titulo = AddBand(rbTitle, M(30), QStringLiteral("Emitente"));
    Memo(*titulo, n.Emitente.Nome, 0, 0, L, 8, 9, true, Qt::AlignHCenter);
    Memo(*titulo,
         QStringLiteral("CNPJ: %1  IE: %2\n%3")
             .arg(n.Emitente.CNPJCPF, n.Emitente.IE, EnderecoLinha(n.Emitente.Endereco)),
         0, 8, L, 10, 7, false, Qt::AlignHCenter);
    Memo(*titulo, QStringLiteral("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica"), 0, 19, L, 7, 7, true,
         Qt::AlignHCenter);
    TQRBand* cab = AddBand(rbColumnHeader, M(4), QStringLiteral("CabecalhoItens"));
    RotuloMm(*cab, QStringLiteral("CÓDIGO  DESCRIÇÃO"), 0, 0, 40, 6, true);
    RotuloMm(*cab, QStringLiteral("QTDE UN x VL UNIT = VL TOTAL"), 30, 0, 42, 6, true, Qt::AlignRight);

    CriarDadosItens(FItens, FNota.Itens);
    DataSet = &FItens;
    TQRBand* det = AddBand(rbDetail, M(6.5), QStringLiteral("Item"));
    TQRExpr* descricao = det->AddExpr(
        [this] {
            return FItens.FieldByName(QStringLiteral("CODIGO")).AsString() + QStringLiteral("  ") +
                   FItens.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        },
        0, 0, M(L));
    TQRExpr* valores = det->AddExpr(
        [this] {
            return QStringLiteral("%1 %2 x %3 = %4")
                .arg(FItens.FieldByName(QStringLiteral("QUANTIDADE")).AsString(),
                     FItens.FieldByName(QStringLiteral("UNIDADE")).AsString(),
                     FItens.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsString(),
                     FItens.FieldByName(QStringLiteral("VALOR_TOTAL")).AsString());
        },
        0, M(3), M(L));
    for (TQRExpr* e : {descricao, valores}) {
        e->Font = QFont(QStringLiteral("Arial"), 1);
        e->Font.setPointSizeF(6.5);
    }
    valores->Alignment = Qt::AlignRight;

    TQRBand* resumo = AddBand(rbSummary, M(150), QStringLiteral("Totais"));
    QStringList linhas{QStringLiteral("QTD. TOTAL DE ITENS\t%1").arg(n.Itens.size()),
                       QStringLiteral("VALOR TOTAL R$\t%1").arg(n.ValorTotal),
                       QStringLiteral("FORMA DE PAGAMENTO\tVALOR PAGO R$")};
    for (const auto& p : n.Pagamentos) linhas << p.Forma + QLatin1Char('\t') + p.Valor;
    if (!n.Troco.isEmpty()) linhas << QStringLiteral("Troco R$\t") + n.Troco;
    qreal y = 1;
    for (const QString& linha : linhas) {
        const QStringList par = linha.split(QLatin1Char('\t'));
        RotuloMm(*resumo, par[0], 0, y, 50, 7, true);
        RotuloMm(*resumo, par.value(1), 40, y, 32, 7, true, Qt::AlignRight);
        y += 3.5;
    }
    y += 1;
    Memo(*resumo, QStringLiteral("Consulte pela Chave de Acesso em\n") + n.UrlChave, 0, y, L, 7, 7, true,
         Qt::AlignHCenter);
    RotuloMm(*resumo, FormatarChave(n.Chave), 0, y + 7, L, 7, false, Qt::AlignHCenter);
    const QString consumidor =
        n.Destinatario.CNPJCPF.isEmpty()
            ? QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO")
            : QStringLiteral("CONSUMIDOR - CPF/CNPJ %1 %2").arg(n.Destinatario.CNPJCPF, n.Destinatario.Nome);
    Memo(*resumo, consumidor, 0, y + 11, L, 6, 7, true, Qt::AlignHCenter);
    Memo(*resumo,
         QStringLiteral("NFC-e nº %1 Série %2 %3\nProtocolo de autorização: %4")
             .arg(n.Numero, n.Serie, n.Emissao, n.Protocolo),
         0, y + 17, L, 8, 7, true, Qt::AlignHCenter);
    if (n.Homologacao)
        Memo(*resumo, QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"), 0, y + 25, L, 7, 8, true,
             Qt::AlignHCenter);
    AdicionarQRCode(*resumo, n.QRCode, M((L - 32) / 2), M(y + 33), M(32));
    const auto tributos = std::find_if(n.Totais.begin(), n.Totais.end(),
                                       [](const auto& t) { return t.first == QStringLiteral("V. TOT. TRIB."); });
    if (tributos != n.Totais.end())
        Memo(*resumo, QStringLiteral("Tributos Totais Incidentes (Lei Federal 12.741/2012) R$ ") + tributos->second, 0,
             y + 67, L, 7, 6.5, false, Qt::AlignHCenter);
}

// ---- Correction letter --------------------------------------------------------------

TqrCartaCorrecao::TqrCartaCorrecao(const TDanfeCartaCorrecao& Carta, const TDanfeNota& Nota) {
    Page.PaperSize = qrpA4;
    Page.LeftMargin = Page.RightMargin = Page.TopMargin = Page.BottomMargin = 7;
    ReportTitle = QStringLiteral("CC-e ") + Carta.Chave;
    TQRBand* B = AddBand(rbTitle, M(240), QStringLiteral("CartaCorrecao"));
    RotuloMm(*B, QStringLiteral("CARTA DE CORREÇÃO ELETRÔNICA"), 0, 0, LarguraA4, 14, true, Qt::AlignHCenter);
    RotuloMm(*B, QStringLiteral("Não possui valor fiscal, simples representação do evento indicado abaixo."), 0, 7,
           LarguraA4, 7, false, Qt::AlignHCenter);
    LinhaDeCaixas(*B, 12, 8,
                  {{0, 120, QStringLiteral("EMITENTE"), Nota.Emitente.Nome},
                   {120, 76, QStringLiteral("CNPJ / CPF"), Nota.Emitente.CNPJCPF}});
    LinhaDeCaixas(*B, 20, 8,
                  {{0, 120, QStringLiteral("ENDEREÇO"), EnderecoLinha(Nota.Emitente.Endereco)},
                   {120, 76, QStringLiteral("INSCRIÇÃO ESTADUAL"), Nota.Emitente.IE}});
    Secao(*B, QStringLiteral("NOTA FISCAL ELETRÔNICA"), 30);
    Retangulo(*B, 0, 33, LarguraA4, 14);
    AdicionarCodigoBarrasChave(*B, Carta.Chave, M(40), M(34), M(116), M(12));
    LinhaDeCaixas(*B, 47, 8,
                  {{0, 110, QStringLiteral("CHAVE DE ACESSO"), FormatarChave(Carta.Chave), Qt::AlignHCenter},
                   {110, 30, QStringLiteral("NÚMERO"), Nota.Numero},
                   {140, 16, QStringLiteral("SÉRIE"), Nota.Serie},
                   {156, 40, QStringLiteral("DATA DE EMISSÃO"), Nota.Emissao}});
    LinhaDeCaixas(*B, 55, 8,
                  {{0, 150, QStringLiteral("DESTINATÁRIO / REMETENTE"), Nota.Destinatario.Nome},
                   {150, 46, QStringLiteral("CNPJ / CPF"), Nota.Destinatario.CNPJCPF}});
    Secao(*B, QStringLiteral("EVENTO"), 65);
    LinhaDeCaixas(*B, 68, 8,
                  {{0, 30, QStringLiteral("ÓRGÃO"), Carta.Orgao},
                   {30, 30, QStringLiteral("SEQUÊNCIA"), Carta.Sequencia},
                   {60, 46, QStringLiteral("DATA DO EVENTO"), Carta.DataEvento},
                   {106, 45, QStringLiteral("PROTOCOLO"), Carta.Protocolo},
                   {151, 45, QStringLiteral("DATA DO REGISTRO"), Carta.DataRegistro}});
    Caixa(*B, 0, 79, LarguraA4, 90, QStringLiteral("CORREÇÃO"), Carta.Correcao, Qt::AlignLeft, 9);
    Caixa(*B, 0, 172, LarguraA4, 40, QStringLiteral("CONDIÇÕES DE USO"), Carta.CondicaoUso, Qt::AlignLeft, 7);
}
