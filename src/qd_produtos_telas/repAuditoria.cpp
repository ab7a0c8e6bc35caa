#include "repAuditoria.h"

#include <DateUtils.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uUtilidadesImpressao.h>

#include <memory>

namespace repAuditoria_impl {

const QString MascaraQuantidade = QStringLiteral("###,##0.###");

// The columns of a movement line, 1/96 inch on the landscape page.
struct TColuna {
    const char* Titulo;
    const char* Campo;
    qreal Left, Width;
    bool Numero;
};
constexpr TColuna Colunas[] = {
    {"Data/Hora", "DIMPLANTACAO", 0, 128, false},   {"Participante", "PARTICIPANTE", 132, 236, false},
    {"CFOP", "CFOP", 372, 40, false},               {"Entrada", "QUANT_ENT", 416, 82, true},
    {"Saída", "QUANT_SAI", 502, 82, true},          {"Saldo", "QUANT_FIN", 588, 82, true},
    {"Usuário", "ANOMEUSUARIO", 690, 130, false},   {"Observação", "AOBSERVACAO", 830, 214, false},
};
constexpr qreal LeftEntrada = 416, LeftSaida = 502, LeftSaldo = 588, LarguraNumero = 82;

double Valor(TDataSet& D, const char* Campo) { return D.FieldByName(QString::fromLatin1(Campo)).AsFloat(); }

// The date of the product's first movement in the company: its lowest
// counter. None: the zero date of the date type.
TDateTime PrimeiraMovimentacao(const QString& CodProduto, const QString& CodEmpresa) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(QStringList{QStringLiteral("select dimplantacao"), QStringLiteral("from movestoq m"),
                                    QStringLiteral(" inner join ("), QStringLiteral("   select min(icontador) id"),
                                    QStringLiteral("   from movestoq"),
                                    QStringLiteral("   where acodproduto = :acodproduto and acodempresa = :acodempresa"),
                                    QStringLiteral(" ) i on (m.icontador = i.id)")}
                            .join(u'\n'));
    Q->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    Q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodEmpresa);
    Q->Open();
    return Q->IsEmpty() ? TDateTime(0) : Q->Fields()[0].AsDateTime();
}

}  // namespace repAuditoria_impl

using namespace repAuditoria_impl;

TqrAuditoria::TqrAuditoria() {
    Page.Orientation = poLandscape;
    AjustarLargura();
    SetTitulo(QStringLiteral("AUDITORIA DO ESTOQUE (ANALITICO)"));
    CriarComponentes();
}

void TqrAuditoria::CriarComponentes() {
    qrbProduto = QRBand1->ChildBand();
    qrbProduto->Height = 36;
    const struct {
        const char* Rotulo;
        const char* Campo;
        qreal Left, Width;
    } produto[] = {{"Código:", "ACODPRODUTO", 0, 110}, {"Descrição:", "ADESCRICAO", 190, 360},
                   {"Referência:", "AREFERENCIA", 640, 240}};
    for (const auto& c : produto) {
        TQRLabel* rotulo = qrbProduto->AddLabel(QString::fromUtf8(c.Rotulo), c.Left, 1);
        rotulo->Font = FonteRelatorio(11, true);
        const qreal largura = QRMeasureText(rotulo->Font, rotulo->Caption + u' ').width();
        qrbProduto->AddDBText(qryDados, QString::fromLatin1(c.Campo), c.Left + largura, 1, c.Width)->Font =
            FonteRelatorio(11);
    }
    qrlPeriodo = qrbProduto->AddLabel(QString(), 0, 18, 400);
    qrlPeriodo->Font = FonteRelatorio(11, true);
    CriarCabecalhoSetor();
    CriarDetalhe();
    CriarRodapes();
}

void TqrAuditoria::CriarCabecalhoSetor() {
    qrbRodapeSetor = AddBand(rbGroupFooter, 20, QStringLiteral("qrbRodapeSetor"));
    qrgSetor = AddGroup(
        QStringLiteral("qrgSetor"), [this] { return qryDados.FieldByName(QStringLiteral("NOME_SETOR")).AsVariant(); },
        qrbRodapeSetor);
    qrgSetor->ReprintOnNewPage = true;
    TQRBand* cabecalho = qrgSetor->Header;
    cabecalho->Height = 38;
    cabecalho->Color = QColor(225, 225, 225);
    cabecalho->AddDBText(qryDados, QStringLiteral("NOME_SETOR"), 0, 2, 400)->Font = FonteRelatorio(12, true);
    TQRLabel* anterior = cabecalho->AddLabel(QStringLiteral("Quant. Anterior:"), 690, 2);
    anterior->Font = FonteRelatorio(11, true);
    TQRExpr* inicial = cabecalho->AddExpr([this] { return QVariant(FQuantIni); }, 830, 2, 214);
    inicial->Font = FonteRelatorio(11, true);
    inicial->Mask = MascaraQuantidade;
    inicial->OnPrint = [this](TQRCustomLabel&, QString& Texto) { Texto += FUnidade; };
    for (const TColuna& c : Colunas) {
        TQRLabel* titulo = cabecalho->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 20, c.Width);
        titulo->Font = FonteRelatorio(10, true);
        if (c.Numero) titulo->Alignment = Qt::AlignRight;
    }
    // A new sector starts its sums; the header printed again on a new page
    // belongs to the same sector and keeps them.
    cabecalho->BeforePrint = [this](TQRBand&, bool&) {
        const QVariant setor = qryDados.FieldByName(QStringLiteral("SETOR_ID")).AsVariant();
        if (setor == FSetor) return;
        FSetor = setor;
        FQuantIni = Valor(qryDados, "QUANT_INI");
        FEntradas = FSaidas = 0;
        FUnidade = qryDados.FieldByName(QStringLiteral("AUNIDADE")).AsString();
    };
}

void TqrAuditoria::CriarDetalhe() {
    qrbDetail = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    std::vector<TQRDBText*> textos;
    for (const TColuna& c : Colunas) {
        TQRDBText* t = qrbDetail->AddDBText(qryDados, QString::fromLatin1(c.Campo), c.Left, 1, c.Width);
        t->Font = FonteRelatorio(10);
        if (c.Numero) {
            t->Alignment = Qt::AlignRight;
            t->Mask = MascaraQuantidade;
        }
        textos.push_back(t);
    }
    textos.front()->Mask = QStringLiteral("dd/mm/yyyy hh:nn:ss");
    qrbDetail->BeforePrint = [this, textos](TQRBand&, bool&) {
        const bool agMarcPreco = qryDados.FieldByName(QStringLiteral("AG_MARC_PRECO")).AsBoolean();
        for (TQRDBText* t : textos) t->Color = agMarcPreco ? Qt::red : Qt::black;
    };
    qrbDetail->AfterPrint = [this](TQRBand&, bool Impressa) {
        if (!Impressa) return;
        FEntradas += Valor(qryDados, "QUANT_ENT");
        FSaidas += Valor(qryDados, "QUANT_SAI");
        FAtual = Valor(qryDados, "NESTOQATUAL");
        FReservado = Valor(qryDados, "NESTOQRESERV");
        FBloqueado = Valor(qryDados, "NESTOQBLOQ");
    };
}

void TqrAuditoria::CriarRodapes() {
    const auto numero = [](TQRBand* Banda, qreal Left, qreal Top, std::function<double()> Valor) {
        TQRExpr* e = Banda->AddExpr([Valor] { return QVariant(Valor()); }, Left, Top, LarguraNumero);
        e->Font = FonteRelatorio(10, true);
        e->Alignment = Qt::AlignRight;
        e->Mask = MascaraQuantidade;
        return e;
    };
    const auto esperado = [this] { return FQuantIni + FEntradas - FSaidas; };
    qrbRodapeSetor->AddShape(qrsHorLine, 0, 0, Page.WidthPx(), 2);
    qrbRodapeSetor->AddLabel(QStringLiteral("TOTAIS:"), 300, 3)->Font = FonteRelatorio(10, true);
    numero(qrbRodapeSetor, LeftEntrada, 3, [this] { return FEntradas; });
    numero(qrbRodapeSetor, LeftSaida, 3, [this] { return FSaidas; });
    numero(qrbRodapeSetor, LeftSaldo, 3, esperado);

    qrbComparacao = qrbRodapeSetor->ChildBand();
    qrbComparacao->Height = 88;
    const struct {
        const char* Rotulo;
        std::function<double()> Valor;
    } linhas[] = {
        {"ESTOQUE ESPERADO:", esperado},
        {"ESTOQUE ATUAL(-):", [this] { return FAtual; }},
        {"ESTOQUE RESERVADO(-):", [this] { return FReservado; }},
        {"ESTOQUE BLOQUEADO(-):", [this] { return FBloqueado; }},
        {"DIFERENÇA(=):", [this, esperado] { return FAtual + FReservado + FBloqueado - esperado(); }},
    };
    qreal top = 2;
    for (const auto& l : linhas) {
        qrbComparacao->AddLabel(QString::fromUtf8(l.Rotulo), 300, top)->Font = FonteRelatorio(10, true);
        TQRExpr* e = numero(qrbComparacao, LeftSaldo - 40, top, l.Valor);
        e->Width = LarguraNumero + 40;
        e->OnPrint = [this](TQRCustomLabel&, QString& Texto) { Texto += u' ' + FUnidade; };
        top += 17;
    }
}

void TqrAuditoria::qrGenericoBeforePrint(bool& PrintReport) {
    FSetor = QVariant();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrAuditoria::Definir(const QString& CodProduto, const QString& CodEmpresa, TDateTime Inicio, TDateTime Fim) {
    qrbComparacao->Enabled = !(Date() > Fim);
    qrlPeriodo->Caption = QStringLiteral("Período de %1 a %2")
                              .arg(FormatDateTime(QStringLiteral("dd/mm/yy"), Inicio),
                                   FormatDateTime(QStringLiteral("dd/mm/yy"), Fim));
    qryDados.Close();
    qryDados.SQL().SetText(
        QStringList{
            QStringLiteral("/* TqrAuditoria */"),
            QStringLiteral("select s.nome nome_setor, s.sigla, p.acodproduto, p.adescricao, p.areferencia, "
                           "p.aunidade, a.*, u.anomeusuario,"),
            QStringLiteral("  pe.nestoqatual, pe.nestoqreserv, pe.nestoqbloq, pe.dencerramento, pe.nestoqinicial"),
            QStringLiteral("from sp_get_auditoria_estoque(:acodproduto, :acodempresa, :dt_ini, :dt_fin) a"),
            QStringLiteral("  left join produtos p on (a.acodproduto = p.acodproduto and a.acodempresa = "
                           "p.acodempresa)"),
            QStringLiteral("  left join produtos_estoque pe on (a.acodproduto = pe.acodproduto and a.acodempresa = "
                           "pe.acodempresa and a.setor_id = pe.setor_id)"),
            QStringLiteral("  left join setores_emp s on (a.setor_id = s.id)"),
            QStringLiteral("  left join usuarios u on (a.usuario_id = u.acodusuario)"),
        }
            .join(u'\n'));
    qryDados.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodEmpresa);
    qryDados.ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    qryDados.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(DateOf(Inicio));
    qryDados.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(Fim);
}

void TqrAuditoria::ImprimirDesdeImplantacao(const QString& CodProduto, const QString& CodEmpresa) {
    Imprimir(QVariant(), QVariant(), CodProduto, CodEmpresa, true, true);
}

void TqrAuditoria::ImprimirComValidacao(const QVariant& DataIni, const QVariant& DataFin, const QString& CodProduto,
                                        const QString& CodEmpresa, bool DesdeImplantacao, bool Visualizar) {
    if (VarToStr(DataIni).trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("A data inicial não foi informada."));
    if (CodEmpresa.trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("O código da empresa não foi informado."));
    if (CodProduto.trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("O código do produto não foi informado."));
    Imprimir(DataIni, DataFin, CodProduto, CodEmpresa, DesdeImplantacao, Visualizar);
}

void TqrAuditoria::Imprimir(const QVariant& DataIni, const QVariant& DataFin, const QString& CodProduto,
                            const QString& CodEmpresa, bool DesdeImplantacao, bool Visualizar) {
    if (CodProduto.trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("O código do produto não foi informado."));
    const TDateTime inicio = DesdeImplantacao || VarIsNull(DataIni) ? PrimeiraMovimentacao(CodProduto, CodEmpresa)
                                                                    : DateOf(VarToDateTime(DataIni));
    const TDateTime fim = EndOfTheDay(VarIsNull(DataFin) ? Date() : VarToDateTime(DataFin));
    auto relatorio = std::make_unique<TqrAuditoria>();
    relatorio->Definir(CodProduto, CodEmpresa, inicio, fim);
    ExibirRelatorio(*relatorio, Visualizar);
}
