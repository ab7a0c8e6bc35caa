#include "repCustomFechamentoCaixa.h"

#include <DB.h>
#include <Math.h>
#include <QRCtrls.h>
#include <QuickRpt.h>
#include <SysUtils.h>
#include <dmEmpresas.h>

#include <functional>

namespace repCustomFechamentoCaixa_impl {

enum class TTipoColuna { Texto, Dinheiro, Codigo, DataHora, Pedido };

struct TColuna {
    const char* Titulo;
    const char* Campo;
    qreal Largura;
    TTipoColuna Tipo = TTipoColuna::Texto;
    int Digitos = 0;  // Codigo: zero-padded to this many digits
};

QString Moeda(Currency Valor) { return FormatCurr(QStringLiteral(",0.00"), Valor); }

// The text a column prints for the current row.
QString TextoColuna(const TColuna& C, TDataSet& D, bool TracoSeZero) {
    const TField& f = D.FieldByName(QLatin1String(C.Campo));
    switch (C.Tipo) {
    case TTipoColuna::Dinheiro: {
        const QString t = Moeda(f.AsCurrency());
        return TracoSeZero ? TFechamentoCaixa::TracoSeZero(t) : t;
    }
    case TTipoColuna::Codigo:
        return f.IsNull() || f.AsString().isEmpty()
                   ? QString()
                   : QStringLiteral("%1").arg(f.AsInteger(), C.Digitos, 10, QLatin1Char('0'));
    case TTipoColuna::DataHora:
        return f.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), f.AsDateTime());
    case TTipoColuna::Pedido:
        return TFechamentoCaixa::TextoPedido(D.FieldByName(QStringLiteral("TIPO_PED")).AsString(), f.AsString());
    case TTipoColuna::Texto:
        break;
    }
    return f.AsString();
}

std::vector<TColuna> ColunasFP(bool Pix, bool Cancelado) {
    std::vector<TColuna> c{{"Dinheiro", "VR_DINHEIRO", 62, TTipoColuna::Dinheiro},
                           {"Cheque", "VR_CHEQUE", 62, TTipoColuna::Dinheiro},
                           {"Boleto", "VR_BOLETO", 62, TTipoColuna::Dinheiro},
                           {"Duplicata", "VR_DUPLICATA", 62, TTipoColuna::Dinheiro},
                           {"Cartão", "VR_CARTAO", 62, TTipoColuna::Dinheiro},
                           {"Vale Créd.", "VR_VALE_CREDITO", 62, TTipoColuna::Dinheiro},
                           {"Outros", "VR_OUTROS", 62, TTipoColuna::Dinheiro},
                           {"Total", "VR_TOTAL", 66, TTipoColuna::Dinheiro}};
    if (Cancelado) c.push_back({"Cancelado", "VR_CANC", 62, TTipoColuna::Dinheiro});
    if (Pix) c.push_back({"Pix", "VR_PIX", 62, TTipoColuna::Dinheiro});
    return c;
}

std::vector<TColuna> operator+(std::vector<TColuna> A, const std::vector<TColuna>& B) {
    A.insert(A.end(), B.begin(), B.end());
    return A;
}

// A detail line's pieces: each prints only when its field holds something.
struct TPeca {
    const char* Rotulo;
    std::vector<TColuna> Campos;
    const char* Presenca;  // the field whose value shows the piece; null: always
};

const qreal AlturaLinha = 13;

}  // namespace repCustomFechamentoCaixa_impl

using namespace repCustomFechamentoCaixa_impl;

struct TqrCustomFechamentoCaixa::TSecao {
    TSecaoCaixa Tipo;
    QString Titulo;
    std::vector<TColuna> Colunas;
    QString RotuloTotal;
    bool Traco = false;                // money "0,00" prints "-"
    std::vector<TPeca> Detalhes;       // the optional detail line
    bool DetalhesSempre = false;       // printed whatever the user chose
    TIBQuery Query;
    TQRSubDetail* Banda{};
    TQRBand* BandaDetalhes{};
    std::vector<Currency> Somas;       // one per column; only money columns sum
};

TqrCustomFechamentoCaixa::TqrCustomFechamentoCaixa(TFormaFechamento Forma) : FForma(Forma) {
    Page.Orientation = poLandscape;
    AjustarLargura();
    PrintIfEmpty = true;
    DataSet = &qryDados;
    qrbDetail = AddBand(rbDetail, 0, QStringLiteral("qrbDetail"));
    qrbDetail->BeforePrint = [this](TQRBand&, bool&) { VincularSecoes(); };
    MontarSecoes();
    qrbSummary = AddBand(rbSummary, 0, QStringLiteral("qrbSummary"));
}

TqrCustomFechamentoCaixa::~TqrCustomFechamentoCaixa() {
    qrbDetail->BeforePrint = nullptr;
    for (auto& s : FSecoes) s->Banda->BeforePrint = nullptr;
}

TIBQuery& TqrCustomFechamentoCaixa::Consulta(TSecaoCaixa Secao) { return FSecoes[size_t(Secao)]->Query; }

void TqrCustomFechamentoCaixa::MontarSecoes() {
    const bool sessao = FForma == TFormaFechamento::Sessao;
    const std::vector<TColuna> movimento{{"Data/Hora", "DATA_HORA", 120, TTipoColuna::DataHora},
                                         {"Descrição", "DESCRICAO", 300}};
    const std::vector<TColuna> comFP = movimento + std::vector<TColuna>{{"Forma Pgto", "DESC_FP", 160}};
    const TColuna valor{"Valor", "VALOR", 70, TTipoColuna::Dinheiro};
    const TColuna statusEnt{"Status Ent", "STATUS_ENTREGA", 62};
    const TPeca cliente{"Cliente:", {{"", "COD_CLIENTE", 0, TTipoColuna::Codigo, 6}, {"", "NOME_CLIENTE", 0}},
                        "NOME_CLIENTE"};
    const TPeca entrega{"Entrega:", {{"", "NUM_ENTREGA", 0, TTipoColuna::Codigo, 6}}, "NUM_ENTREGA"};
    const TPeca emissao{"Data/Hora:", {{"", "DH_EMISSAO", 0, TTipoColuna::DataHora}}, nullptr};
    const TPeca vendedor{"Vend:", {{"", "NOME_VENDEDOR", 0}}, "NOME_VENDEDOR"};
    const TPeca statusEntrega{"", {{"", "STATUS_ENTREGA", 0}}, nullptr};

    auto nova = [this](TSecaoCaixa Tipo, const char* Titulo, std::vector<TColuna> Colunas, const char* Total,
                       bool Traco, std::vector<TPeca> Detalhes = {}, bool Sempre = false) {
        auto s = std::make_unique<TSecao>();
        s->Tipo = Tipo;
        s->Titulo = QString::fromUtf8(Titulo);
        s->Colunas = std::move(Colunas);
        s->RotuloTotal = QString::fromUtf8(Total);
        s->Traco = Traco;
        s->Detalhes = std::move(Detalhes);
        s->DetalhesSempre = Sempre;
        FSecoes.push_back(std::move(s));
    };
    std::vector<TPeca> detVendas{cliente, entrega, emissao, vendedor};
    if (sessao) detVendas.push_back(statusEntrega);
    nova(TSecaoCaixa::Vendas, "Vendas",
         std::vector<TColuna>{{"Documento", "DOCUMENTO", 80},
                              {"Vr Cupom", "VALOR_CONTABIL", 66, TTipoColuna::Dinheiro},
                              {sessao ? "Pedido" : "Ped/OS", "NUM_PED", 90, TTipoColuna::Pedido}} +
             (sessao ? std::vector<TColuna>{} : std::vector<TColuna>{statusEnt}) + ColunasFP(sessao, true),
         "Totais", true, detVendas);
    std::vector<TPeca> detPedidos{emissao, vendedor, {"Cliente:", cliente.Campos, nullptr}, entrega};
    if (sessao) detPedidos.push_back(statusEntrega);
    nova(TSecaoCaixa::Pedidos, sessao ? "Pedidos" : "Ped/OS",
         std::vector<TColuna>{{"Documento", "DOCUMENTO", 110},
                              {sessao ? "Vr Pedido" : "Vr Ped/OS", "VALORPEDIDO", 66, TTipoColuna::Dinheiro}} +
             (sessao ? std::vector<TColuna>{} : std::vector<TColuna>{statusEnt}) + ColunasFP(sessao, true),
         "Totais", true, detPedidos, true);
    std::vector<TPeca> detReceb{cliente};
    if (sessao) detReceb.push_back({"Data/Hora:", {{"", "DH_PGTO", 0, TTipoColuna::DataHora}}, nullptr});
    nova(TSecaoCaixa::Recebimentos, "Recebimentos",
         std::vector<TColuna>{{"Nº Receb.", "NUM_RECEBIMENTO", 70, TTipoColuna::Codigo, 9}, valor} +
             ColunasFP(sessao, false),
         "Totais", true, detReceb);
    std::vector<TPeca> detPag{{"Fornecedor:", {{"", "COD_FORN", 0, TTipoColuna::Codigo, 6}, {"", "NOME_FORN", 0}},
                               "NOME_FORN"}};
    if (sessao) detPag.push_back({"Data/Hora:", {{"", "DH_PGTO", 0, TTipoColuna::DataHora}}, nullptr});
    nova(TSecaoCaixa::Pagamentos, "Pagamentos",
         std::vector<TColuna>{{"Nº Pagam.", "NUM_PAGAMENTO", 70, TTipoColuna::Codigo, 9}, valor,
                              {"Documento", "DOCUMENTO", 80}} +
             ColunasFP(sessao, false),
         "Totais", true, detPag);
    nova(TSecaoCaixa::Suprimentos, "Suprimentos", movimento + std::vector<TColuna>{valor}, "Total", false);
    nova(TSecaoCaixa::Sangrias, "Sangrias", comFP + std::vector<TColuna>{valor}, "Total", false);
    nova(TSecaoCaixa::Despesas, "Despesas", comFP + std::vector<TColuna>{valor}, "Total", false);
    nova(TSecaoCaixa::Adiantamentos, "Adiantamentos",
         comFP + std::vector<TColuna>{valor, {"Cliente", "COD_CLIENTE", 50, TTipoColuna::Codigo, 6},
                                      {"", "NOME_CLIENTE", 200}},
         "Total", false);
    nova(TSecaoCaixa::Ressarcimentos, "Ressarcimentos", comFP + std::vector<TColuna>{valor}, "Total", false,
         {{"DOCUMENTO:", {{"", "NUMERO", 0, TTipoColuna::Codigo, 6}}, "NUMERO"},
          {"OBSERVAÇÂO:", {{"", "OBSERVACOES", 0}}, "OBSERVACOES"},
          {"Cliente:", cliente.Campos, "COD_CLIENTE"}});
    nova(TSecaoCaixa::CartoesPOS, "Operações no Cartão (POS)",
         {{"POS", "SERIAL", 100},
          {"Op", "OP", 25},
          {"Documento", "DOCUMENTO", 90},
          {"Tipo", "TIPO", 40},
          {"NSU", "NSU", 110},
          {"Nº Aut", "NUM_AUT", 110},
          valor,
          {"Parcelas", "QTD_PARC", 60}},
         "Total", false);
    nova(TSecaoCaixa::ResumoFP, "Resumo por Forma de Pagamento",
         {{"Cód", "CODIGO", 40}, {"Descrição", "DESCRICAO", 220}, valor}, "Total", false);
    for (auto& s : FSecoes) MontarSecao(*s);
    // The payment-form summary shows even when the session holds nothing.
    TQRStringsBand* vazio = AddStringsBand(QStringLiteral("qrbResumoFPVazio"), 50);
    vazio->Items = QStringList{QString()};
    vazio->AddLabel(FSecoes.back()->Titulo, 0, 1, 400)->Font = FonteRelatorio(11, true);
    qreal esquerda = 0;
    for (const TColuna& c : FSecoes.back()->Colunas) {
        TQRLabel* l = vazio->AddLabel(QString::fromUtf8(c.Titulo), esquerda, 17, c.Largura);
        l->Font = FonteRelatorio(9, true);
        esquerda += c.Largura + 4;
    }
    vazio->AddLabel(QStringLiteral("Total"), 0, 33, 80)->Font = FonteRelatorio(9, true);
    TQRLabel* zero = vazio->AddLabel(Moeda(Currency()), esquerda - FSecoes.back()->Colunas.back().Largura - 4, 33,
                                     FSecoes.back()->Colunas.back().Largura);
    zero->Font = FonteRelatorio(9, true);
    zero->Alignment = Qt::AlignRight;
    vazio->BeforePrint = [this](TQRBand&, bool& Imprimir) {
        TIBQuery& q = Consulta(TSecaoCaixa::ResumoFP);
        if (!q.Active()) q.Open();
        Imprimir = q.IsEmpty();
    };
}

void TqrCustomFechamentoCaixa::MontarSecao(TSecao& S) {
    UsarTransacaoRO(S.Query);
    S.Query.SQL().SetText(TFechamentoCaixa::SqlSecao(S.Tipo, FForma));
    S.Somas.assign(S.Colunas.size(), Currency());
    const QString nome = QStringLiteral("qsd%1").arg(int(S.Tipo));
    S.Banda = AddSubDetail(nome, S.Query);
    S.Banda->Height = AlturaLinha;
    S.Banda->HeaderBand = AddBand(rbGroupHeader, 32, nome + QStringLiteral("Cab"));
    S.Banda->FooterBand = AddBand(rbGroupFooter, 18, nome + QStringLiteral("Rod"));
    TQRLabel* titulo = S.Banda->HeaderBand->AddLabel(S.Titulo, 0, 1, 400);
    titulo->Font = FonteRelatorio(11, true);
    S.Banda->FooterBand->AddLabel(S.RotuloTotal, 0, 3, 80)->Font = FonteRelatorio(9, true);
    qreal esquerda = 0;
    for (size_t i = 0; i < S.Colunas.size(); ++i) {
        const TColuna& c = S.Colunas[i];
        const bool dinheiro = c.Tipo == TTipoColuna::Dinheiro;
        TQRLabel* cab = S.Banda->HeaderBand->AddLabel(QString::fromUtf8(c.Titulo), esquerda, 17, c.Largura);
        cab->Font = FonteRelatorio(9, true);
        TQRLabel* campo = S.Banda->AddLabel(QString(), esquerda, 0, c.Largura);
        campo->Font = FonteRelatorio(9);
        campo->OnPrint = [&S, i](TQRCustomLabel&, QString& V) {
            V = TextoColuna(S.Colunas[i], S.Query, S.Traco);
        };
        if (dinheiro) {
            cab->Alignment = campo->Alignment = Qt::AlignRight;
            TQRLabel* soma = S.Banda->FooterBand->AddLabel(QString(), esquerda, 3, c.Largura);
            soma->Font = FonteRelatorio(9, true);
            soma->Alignment = Qt::AlignRight;
            soma->OnPrint = [&S, i](TQRCustomLabel&, QString& V) {
                V = Moeda(S.Somas[i]);
                if (S.Traco) V = TFechamentoCaixa::TracoSeZero(V);
            };
        }
        esquerda += c.Largura + 4;
    }
    S.Banda->BeforePrint = [this, &S](TQRBand& B, bool&) {
        // A cancelled sale or order prints in red.
        const char* status = S.Tipo == TSecaoCaixa::Vendas    ? "STATUS_CF"
                             : S.Tipo == TSecaoCaixa::Pedidos ? "STATUS_PED"
                                                              : nullptr;
        const bool cancelado = status && S.Query.FieldByName(QLatin1String(status)).AsString() == QLatin1String("C");
        for (const auto& c : B.Controls())
            if (auto* l = dynamic_cast<TQRCustomLabel*>(c.get())) l->Color = cancelado ? Qt::red : Qt::black;
        for (size_t i = 0; i < S.Colunas.size(); ++i)
            if (S.Colunas[i].Tipo == TTipoColuna::Dinheiro)
                S.Somas[i] += S.Query.FieldByName(QLatin1String(S.Colunas[i].Campo)).AsCurrency();
        LinhaImpressa(S.Tipo, S.Query);
    };
    if (!S.Detalhes.empty()) {
        S.BandaDetalhes = S.Banda->ChildBand();
        S.BandaDetalhes->Height = AlturaLinha;
        TQRLabel* linha = S.BandaDetalhes->AddLabel(QString(), 20, 0, Page.WidthPx() - 20);
        linha->Font = FonteRelatorio(9);
        linha->OnPrint = [&S](TQRCustomLabel&, QString& V) {
            QStringList pecas;
            for (const TPeca& p : S.Detalhes) {
                if (p.Presenca && S.Query.FieldByName(QLatin1String(p.Presenca)).IsNull()) continue;
                QStringList t;
                if (*p.Rotulo) t << QString::fromUtf8(p.Rotulo);
                for (const TColuna& c : p.Campos) t << TextoColuna(c, S.Query, false);
                pecas << t.join(u' ').trimmed();
            }
            pecas.removeAll(QString());
            V = pecas.join(QStringLiteral("   "));
        };
    }
}

void TqrCustomFechamentoCaixa::VincularSecoes() {
    for (auto& s : FSecoes) {
        s->Query.Close();
        s->Query.ParamByName(QStringLiteral("caixa_id")).SetAsInteger(qryDados.FieldByName(QStringLiteral("CAIXA_ID")).AsInteger());
        s->Query.ParamByName(QStringLiteral("sessao_id"))
            .SetAsInteger(qryDados.FieldByName(QStringLiteral("SESSAO_ID")).AsInteger());
        s->Query.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        s->Somas.assign(s->Colunas.size(), Currency());
    }
}

void TqrCustomFechamentoCaixa::qrGenericoBeforePrint(bool& PrintReport) {
    for (auto& s : FSecoes) {
        s->Query.Close();
        if (s->BandaDetalhes) s->BandaDetalhes->Enabled = s->DetalhesSempre || FExibirDetalhes;
    }
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}
