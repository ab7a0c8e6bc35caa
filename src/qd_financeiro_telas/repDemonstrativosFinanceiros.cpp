#include "repDemonstrativosFinanceiros.h"

#include <DateUtils.h>
#include <SysUtils.h>

TqrDemonstrativoDRE::TqrDemonstrativoDRE() {
    const qreal l = Largura();
    qreEspecie = Coluna(QStringLiteral("Espécie"), 4, l - 260, Qt::AlignLeft,
                        [](const TLinhaDRE& L) { return QVariant(L.Descricao); });
    qreEspecie->WordWrap = true;
    qreEspecie->AutoStretch = true;
    qreSaldo = ColunaValor(QStringLiteral("Saldo"), l - 250, 130, [](const TLinhaDRE& L) { return L.Valor; });
    qrePercentual = Coluna(QStringLiteral("%"), l - 110, 100, Qt::AlignHCenter,
                           [](const TLinhaDRE& L) { return QVariant(TDRE::TextoPercentual(L)); });
    // Its lines are the ledger's postings, not the notes' tax or the
    // expense register the other reports read: the header says so, on the
    // line of the note on the amounts.
    TQRLabel* legenda = qrbCabecalho->AddLabel(
        QString::fromUtf8("Valores lançados na contabilidade no período, pela data do lançamento"), 6, 98, l - 230);
    legenda->Font = FonteDemonstrativo(7);
}

QColor TqrDemonstrativoDRE::CorDoTipo(const QString& TipoConta) {
    if (TipoConta == QLatin1String("GR")) return QColor(0, 128, 0);
    if (TipoConta == QLatin1String("GD")) return QColor(Qt::red);
    return QColor(Qt::black);
}

void TqrDemonstrativoDRE::qrbDetalheBeforePrint(bool&) {
    const TLinhaDRE& linha = Atual();
    const QColor cor = CorDoTipo(linha.TipoConta);
    const bool destaque = !linha.TipoConta.isEmpty() && linha.TipoConta != QLatin1String("GC");
    for (TQRExpr* e : {qreEspecie, qreSaldo, qrePercentual}) {
        e->Color = cor;
        e->Font.setBold(destaque && linha.Descricao.startsWith(u'='));
    }
}

TqrIndicadoresFinanceiros::TqrIndicadoresFinanceiros() {
    const qreal l = Largura();
    qrbTitulosColunas->Enabled = false;  // each group carries its own headings
    TQRGroup* grupo = AddGroup(QStringLiteral("qrgTipoIndice"), [this] { return QVariant(Atual().TipoIndice); }, nullptr);
    TQRBand* cabecalho = grupo->Header;
    cabecalho->Height = 42;
    qrlGrupo = cabecalho->AddLabel(QString(), 4, 4, l - 8);
    qrlGrupo->Font = FonteDemonstrativo(10, true);
    cabecalho->BeforePrint = [this](TQRBand&, bool&) {
        qrlGrupo->Caption = QStringLiteral("Indicadores de ") + Atual().NomeIndice;
    };
    const struct {
        const char* Titulo;
        qreal Left, Width;
        Qt::Alignment Alinhamento;
    } titulos[] = {{"Índices", 4, 200, Qt::AlignLeft}, {"Valor", 208, 80, Qt::AlignRight}, {"Descrição", 300, l - 304,
                                                                                              Qt::AlignLeft}};
    for (const auto& t : titulos) {
        TQRLabel* r = cabecalho->AddLabel(QString::fromUtf8(t.Titulo), t.Left, 24, t.Width);
        r->Font = FonteDemonstrativo(8, true);
        r->Alignment = t.Alinhamento;
    }
    cabecalho->AddShape(qrsHorLine, 0, 40, l, 1);
    Coluna(QString(), 4, 200, Qt::AlignLeft, [](const TIndicador& I) { return QVariant(I.Nome); });
    Coluna(QString(), 208, 80, Qt::AlignRight,
           [](const TIndicador& I) { return QVariant(TIndicadoresFinanceiros::TextoValor(I)); });
    TQRExpr* descricao =
        Coluna(QString(), 300, l - 304, Qt::AlignLeft, [](const TIndicador& I) { return QVariant(I.Descricao); });
    descricao->WordWrap = true;
    descricao->AutoStretch = true;
}

TqrBalanceteFinanceiro::TqrBalanceteFinanceiro() {
    const qreal l = Largura();
    const qreal valor = 100;
    FColunas.push_back(Coluna(QStringLiteral("Conta"), 4, l - 4 * (valor + 4) - 8, Qt::AlignLeft,
                              [](const TLinhaBalancete& L) {
                                  return QVariant(L.CodConta + QStringLiteral(" ") +
                                                  QString(L.Nivel * 2, u' ') + L.NomeConta);
                              }));
    const struct {
        const char* Titulo;
        Currency TLinhaBalancete::*Campo;
    } valores[] = {{"Saldo Inicial", &TLinhaBalancete::SaldoInicial},
                   {"Entradas", &TLinhaBalancete::VrTotalEntradas},
                   {"Saidas", &TLinhaBalancete::VrTotalSaidas},
                   {"Saldo Final", &TLinhaBalancete::SaldoFinal}};
    qreal esquerda = l - 4 * (valor + 4);
    for (const auto& v : valores) {
        const auto campo = v.Campo;
        FColunas.push_back(ColunaValor(QString::fromUtf8(v.Titulo), esquerda, valor,
                                       [campo](const TLinhaBalancete& L) { return L.*campo; }));
        esquerda += valor + 4;
    }
}

void TqrBalanceteFinanceiro::qrbDetalheBeforePrint(bool&) {
    const bool sintetica = Atual().ClassificacaoConta == QLatin1String("S");
    for (TQRExpr* e : FColunas) e->Font.setBold(sintetica);
}

TqrLancamentosFinanceiros::TqrLancamentosFinanceiros(bool Conferencia)
    : TqrDemonstrativoFinanceiro<TLinhaDiario>(poLandscape) {
    const qreal l = Largura();
    const auto data = [](TDateTime D) { return QVariant(FormatDateTime(QStringLiteral("dd/mm/yyyy"), D)); };
    qreal x = 4;
    if (Conferencia) {
        Coluna(QStringLiteral("Data de Digitação"), x, 110, Qt::AlignLeft,
               [data](const TLinhaDiario& L) { return data(L.Digitacao); });
        Coluna(QStringLiteral("Data de Ocorrência"), x + 114, 110, Qt::AlignLeft,
               [data](const TLinhaDiario& L) { return data(L.Ocorrencia); });
        x += 228;
    } else {
        TQRGroup* dia = AddGroup(QStringLiteral("qrgDia"), [this] { return QVariant(DateOf(Atual().Ocorrencia).Value()); },
                                 nullptr);
        dia->Header->Height = 18;
        TQRExpr* e = dia->Header->AddExpr(
            TQRExpression([this, data] { return data(Atual().Ocorrencia); }), 4, 2, 200);
        e->Font = FonteDemonstrativo(9, true);
        qrbTitulosColunas->AddLabel(QStringLiteral("Data"), 4, 2, 80)->Font = FonteDemonstrativo(8, true);
    }
    const qreal valor = 110, resto = l - x - valor - 12;
    Coluna(QStringLiteral("Histórico"), x, resto * 0.36, Qt::AlignLeft,
           [](const TLinhaDiario& L) { return QVariant(L.Descricao); });
    Coluna(QStringLiteral("Crédito"), x + resto * 0.36 + 4, resto * 0.32 - 4, Qt::AlignLeft,
           [](const TLinhaDiario& L) { return QVariant((L.Credito + QStringLiteral(" ") + L.ContaCred).trimmed()); });
    Coluna(QStringLiteral("Débito"), x + resto * 0.68 + 4, resto * 0.32 - 4, Qt::AlignLeft,
           [](const TLinhaDiario& L) { return QVariant((L.Debito + QStringLiteral(" ") + L.ContaDeb).trimmed()); });
    ColunaValor(QStringLiteral("Valor"), l - valor - 4, valor, [](const TLinhaDiario& L) { return L.Valor; });
}

TqrConciliacaoBancaria::TqrConciliacaoBancaria() {
    const qreal l = Largura();
    FColunas.push_back(Coluna(QStringLiteral("Data Mov."), 4, 70, Qt::AlignLeft, [](const TLinhaConciliacao& L) {
        return QVariant(FormatDateTime(QStringLiteral("dd/mm/yyyy"), L.Data));
    }));
    FColunas.push_back(Coluna(QStringLiteral("Histórico"), 78, 230, Qt::AlignLeft,
                              [](const TLinhaConciliacao& L) { return QVariant(L.Descricao); }));
    FColunas.push_back(Coluna(QStringLiteral("Centro origem/destino do recurso"), 312, l - 312 - 190, Qt::AlignLeft,
                              [](const TLinhaConciliacao& L) {
                                  return QVariant((L.CodigoConta + QStringLiteral(" ") + L.Nome).trimmed());
                              }));
    qreValor = ColunaValor(QStringLiteral("Valor Mov."), l - 184, 100, [](const TLinhaConciliacao& L) { return L.Valor; });
    FColunas.push_back(qreValor);
    FColunas.push_back(Coluna(QStringLiteral("Conciliado?"), l - 80, 76, Qt::AlignHCenter, [](const TLinhaConciliacao& L) {
        return QVariant(L.Conciliado ? QStringLiteral("S") : QStringLiteral("N"));
    }));
}

void TqrConciliacaoBancaria::qrbDetalheBeforePrint(bool&) {
    const TLinhaConciliacao& linha = Atual();
    for (TQRExpr* e : FColunas) {
        e->Color = linha.Conciliado ? QColor(0, 128, 0) : QColor(Qt::gray);
        e->Font.setBold(linha.Conciliado);
    }
    if (linha.Valor < Currency()) qreValor->Color = Qt::red;
}
