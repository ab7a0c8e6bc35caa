#include "repComissoes1.h"

#include "uCamposRelatorios.h"

#include <DB.h>
#include <DateUtils.h>
#include <QRCtrls.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmRelatorios.h>
#include <uEmpresaAtual.h>
#include <uUtilidadesImpressao.h>
#include <uRelVendas.h>
#include <uVarConst.h>

#include <memory>

namespace repComissoes1_impl {

const QString MascaraComissao = QStringLiteral("##,###,##0.00");

QString Sufixo(const QString& Tipo) {
    if (Tipo == QLatin1String("V")) return QStringLiteral("  (VENDEDOR)");
    if (Tipo == QLatin1String("C")) return QStringLiteral("  (CORRETOR)");
    return QStringLiteral("  (DIGITADOR)");
}

QString RotuloTotal(const QString& Tipo) {
    if (Tipo == QLatin1String("V")) return QStringLiteral("TOTAL VENDEDOR:");
    if (Tipo == QLatin1String("C")) return QStringLiteral("TOTAL CORRETOR:");
    return QStringLiteral("TOTAL DIGITADOR:");
}

void Somas(TqrGenHeader& R, TQRBand& Banda, const char* Valor, const char* Comissao, qreal LeftValor,
           qreal LeftComissao, bool Zerar) {
    for (const auto& [campo, left] : {std::pair{Valor, LeftValor}, std::pair{Comissao, LeftComissao}})
        SomaColuna(Banda, R.qryDados, campo, left, 3, 110, MascaraComissao, Zerar);
}

}  // namespace repComissoes1_impl

using namespace repComissoes1_impl;

TqrComissoes1::TqrComissoes1(bool Sintetico) : FSintetico(Sintetico) {
    UsarTransacaoRO(qryDados);
    LinhaPeriodo(*QRBand1->ChildBand(), Page.WidthPx(), [this] {
        return Format(QString::fromUtf8("Período de %s a %s"),
                      {TextoDataCurta(QVariant::fromValue(DataIni)), TextoDataCurta(QVariant::fromValue(DataFin))});
    });
}

QString TqrComissoes1::CondicaoTipo(const QString& Prefixo) const {
    if ((Opcoes & 3) == 3) return {};
    if (Opcoes & 1) return Prefixo + QStringLiteral("atipo = 'V'");
    if (Opcoes & 2) return Prefixo + QStringLiteral("atipo = 'C'");
    return {};
}

void TqrComissoes1::qrGenericoBeforePrint(bool& PrintReport) {
    qryDados.Close();
    const bool digitador = Opcoes & 8;
    const QString regulares =
        QStringLiteral("('%1','%2')").arg(TStatusDocFiscal::Regular(), TStatusDocFiscal::RegularExtemporaneo());
    QString sql;
    // The typist's rate is a bound value, never text in the statement.
    if (!FSintetico && !digitador) {
        const QString tipo = CondicaoTipo(QStringLiteral(" and ("));
        sql = QStringLiteral("select * from comissoes1\r\nwhere (data_pgto between :dt_ini and :dt_fin)") +
              (tipo.isEmpty() ? QString() : tipo + u')') +
              QStringLiteral(" and (acodempresa = :empresa)\r\norder by anome asc, atipo desc, data_pgto asc");
    } else if (!FSintetico) {
        sql = QStringLiteral(
                  "select u.acodusuario as acodvendedor, u.anomeusuario as anome, 'D' as atipo_vendedor,\r\n"
                  " 'D' as atipo, n.documento || '               ' as documento, n.dvenda as data_emissao,\r\n"
                  " n.dvenda as data_pgto, case when t.atipo = '03' then -np.valor else np.valor end as valor, "
                  "0 as nperccomissao,\r\n"
                  " case when t.atipo = '03' then -np.valor * cast(:perc as double precision) else np.valor * "
                  "cast(:perc as double precision) end as "
                  "nvalorcomissao, coalesce(t.atipo, '01') as tipo_nota\r\n"
                  "from notas n left join tipos_nota t on (n.tipo_nota_id = t.id)\r\n"
                  " inner join notas_pgtos np on (np.nota_id = n.id)\r\n"
                  " left join usuarios u on (n.acodusuario = u.acodusuario)\r\n"
                  "where (np.pgto_id <> '80') and (") + uRelVendas::CondicaoVenda(QStringLiteral("t")) +
              QStringLiteral(" or t.atipo = '03') and (n.astatus in ") +
              regulares +
              QStringLiteral(") and (np.valor > 0.00001)\r\n and (n.dvenda between :dt_ini and :dt_fin) and "
                             "(n.acodempresa = :empresa)\r\norder by u.anomeusuario asc, atipo desc, n.dvenda asc");
    } else if (!digitador) {
        sql = QStringLiteral("/* TqrComissoes1_Sintetico */\r\nselect anome, atipo, sum(valor) as total_vendas, "
                             "sum(nvalorcomissao) as total_comissao\r\nfrom comissoes1\r\n"
                             "where data_pgto between :dt_ini and :dt_fin and acodempresa = :empresa\r\n") +
              CondicaoTipo(QStringLiteral("  and ")) + QStringLiteral("\r\ngroup by anome, atipo\r\norder by anome");
    } else {
        sql = QStringLiteral("/* TqrComissoes1_Sintetico */\r\nselect u.anomeusuario as anome, 'D' as atipo,\r\n"
                             " sum(np.valor) as total_vendas, sum(np.valor * cast(:perc as double precision)) as total_comissao\r\nfrom notas n\r\n"
                             " left join tipos_nota t on (n.tipo_nota_id = t.id)\r\n"
                             " inner join notas_pgtos np on (np.nota_id = n.id)\r\n"
                             " left join usuarios u on (n.acodusuario = u.acodusuario)\r\n"
                             "where (np.pgto_id <> '80') and (n.dvenda between :dt_ini and :dt_fin) and (n.astatus in ") +
              regulares +
              QStringLiteral(") and ") + uRelVendas::CondicaoVenda(QStringLiteral("t")) +
              QStringLiteral(" and (np.valor > 0.00001) and (n.acodempresa = :empresa)\r\n"
                             "group by 1, 2\r\norder by u.anomeusuario");
    }
    qryDados.SQL().SetText(sql);
    qryDados.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(DataIni));
    qryDados.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(DataFin));
    qryDados.ParamByName(QStringLiteral("empresa")).SetAsString(DadosEmpresaAtual().Codigo);
    if (digitador) qryDados.ParamByName(QStringLiteral("perc")).SetAsFloat(PercDigitador);
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrComissoes1::Preparar(TqrComissoes1& Rel, const TPedidoRelatorio& Pedido) {
    Rel.SetTitulo(Pedido.Titulo);
    Rel.Opcoes = Pedido.Parametros.value(QStringLiteral("Opcoes"), 1).toInt();
    Rel.PercDigitador = Pedido.Parametros.value(QStringLiteral("PercDigitador")).toDouble();
    Rel.DataIni = VarToDateTime(Pedido.Parametros.value(QStringLiteral("DataIni")));
    Rel.DataFin = VarToDateTime(Pedido.Parametros.value(QStringLiteral("DataFin")));
}

TqrComissoes1_Analitico::TqrComissoes1_Analitico() : TqrComissoes1(false) {
    TQRBand* titulos = AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    titulos->Color = QColor(0xC0, 0xC0, 0xC0);
    const struct {
        const char* Titulo;
        qreal Left, Width;
        bool Direita;
    } colunas[] = {{"VENDEDOR", 0, 70, false},        {"DATA PGTO", 70, 80, false},
                   {"Nº DOCUMENTO", 152, 110, false},  {"$ VENDA/TÍTULO", 262, 110, true},
                   {"$ COMISSÃO", 376, 110, true},     {"DATA EMISSÃO", 492, 96, false},
                   {"TIPO", 592, 120, false}};
    for (const auto& c : colunas) {
        TQRLabel* t = titulos->AddLabel(QString::fromUtf8(c.Titulo), c.Left, 2, c.Width);
        t->Font = FonteRelatorio(10, true);
        if (c.Direita) t->Alignment = Qt::AlignRight;
    }
    TQRBand* rodapePessoa = AddBand(rbGroupFooter, 22, QStringLiteral("qrbTotalPessoa"));
    TQRGroup* pessoa = AddGroup(QStringLiteral("qrgPessoa"),
                                [this] { return qryDados.FieldByName(QStringLiteral("ANOME")).Value(); }, rodapePessoa);
    pessoa->Header->Height = 18;
    TQRLabel* nome = pessoa->Header->AddLabel(QString(), 0, 1, 500);
    nome->Font = FonteRelatorio(10, true);
    nome->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = qryDados.FieldByName(QStringLiteral("ANOME")).AsString() +
            Sufixo(qryDados.FieldByName(QStringLiteral("ATIPO")).AsString());
    };
    TQRBand* rodapeTipo = AddBand(rbGroupFooter, 22, QStringLiteral("qrbSubTotal"));
    TQRGroup* tipo = AddGroup(QStringLiteral("qrgTipo"),
                              [this] { return qryDados.FieldByName(QStringLiteral("ATIPO")).Value(); }, rodapeTipo);
    tipo->Header->Height = 17;
    TQRLabel* forma = tipo->Header->AddLabel(QString(), 20, 1, 200);
    forma->Font = FonteRelatorio(10, true);
    forma->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = qryDados.FieldByName(QStringLiteral("ATIPO")).AsString() == QLatin1String("V") ? QStringLiteral("A VISTA")
                                                                                          : QStringLiteral("PARCELADO");
    };
    TQRBand* detalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    const auto campo = [&](const char* Campo, qreal Left, qreal Width, const QString& Mascara, bool Direita) {
        TQRDBText* t = detalhe->AddDBText(qryDados, QLatin1String(Campo), Left, 1, Width);
        t->Font = FonteRelatorio(10);
        t->Mask = Mascara;
        if (Direita) t->Alignment = Qt::AlignRight;
        return t;
    };
    campo("DATA_PGTO", 70, 80, QStringLiteral("dd/mm/yyyy"), false);
    campo("DOCUMENTO", 152, 110, QString(), false);
    campo("VALOR", 262, 110, MascaraComissao, true);
    campo("NVALORCOMISSAO", 376, 110, MascaraComissao, true);
    campo("DATA_EMISSAO", 492, 96, QStringLiteral("dd/mm/yyyy"), false);
    campo("TIPO_NOTA", 592, 150, QString(), false)->OnPrint = [](TQRCustomLabel&, QString& V) {
        V = V.trimmed() == QLatin1String("01") ? QStringLiteral("VENDA") : QString::fromUtf8("DEVOLUÇÃO DE VENDA");
    };
    rodapeTipo->AddLabel(QStringLiteral("SUB TOTAL:"), 152, 3, 100)->Font = FonteRelatorio(10, true);
    Somas(*this, *rodapeTipo, "VALOR", "NVALORCOMISSAO", 262, 376, true);
    // A footer prints once the next person's row is current: the label
    // takes the kind of the rows it closes.
    auto tipoAtual = std::make_shared<QString>();
    detalhe->BeforePrint = [this, tipoAtual](TQRBand&, bool&) {
        *tipoAtual = qryDados.FieldByName(QStringLiteral("ATIPO")).AsString();
    };
    TQRLabel* total = rodapePessoa->AddLabel(QString(), 100, 3, 160);
    total->Font = FonteRelatorio(10, true);
    total->OnPrint = [tipoAtual](TQRCustomLabel&, QString& V) { V = RotuloTotal(*tipoAtual); };
    Somas(*this, *rodapePessoa, "VALOR", "NVALORCOMISSAO", 262, 376, true);
    TQRBand* sumario = AddBand(rbSummary, 24, QStringLiteral("qrbSummary"));
    sumario->AddLabel(QStringLiteral("TOTAL GERAL:"), 100, 3, 160)->Font = FonteRelatorio(10, true);
    Somas(*this, *sumario, "VALOR", "NVALORCOMISSAO", 262, 376, false);
}

void TqrComissoes1_Analitico::Visualizar(const TPedidoRelatorio& Pedido) {
    TqrComissoes1_Analitico rel;
    Preparar(rel, Pedido);
    ExibirRelatorio(rel);
}

TqrComissoes1_Sintetico::TqrComissoes1_Sintetico() : TqrComissoes1(true) {
    TQRBand* titulos = AddBand(rbColumnHeader, 18, QStringLiteral("qrbColumnHeader"));
    titulos->Color = QColor(0xC0, 0xC0, 0xC0);
    titulos->AddLabel(QStringLiteral("VENDEDOR"), 0, 2, 300)->Font = FonteRelatorio(10, true);
    for (const auto& [titulo, left] : {std::pair{"$ VENDA/TÍTULO", 360.0}, std::pair{"$ COMISSÃO", 480.0}}) {
        TQRLabel* t = titulos->AddLabel(QString::fromUtf8(titulo), left, 2, 110);
        t->Font = FonteRelatorio(10, true);
        t->Alignment = Qt::AlignRight;
    }
    TQRBand* detalhe = AddBand(rbDetail, 16, QStringLiteral("qrbDetail"));
    TQRLabel* nome = detalhe->AddLabel(QString(), 0, 1, 356);
    nome->Font = FonteRelatorio(10);
    nome->OnPrint = [this](TQRCustomLabel&, QString& V) {
        V = qryDados.FieldByName(QStringLiteral("ANOME")).AsString() +
            Sufixo(qryDados.FieldByName(QStringLiteral("ATIPO")).AsString());
    };
    for (const auto& [campo, left] : {std::pair{"TOTAL_VENDAS", 360.0}, std::pair{"TOTAL_COMISSAO", 480.0}}) {
        TQRDBText* t = detalhe->AddDBText(qryDados, QLatin1String(campo), left, 1, 110);
        t->Font = FonteRelatorio(10);
        t->Alignment = Qt::AlignRight;
        t->Mask = MascaraComissao;
    }
    TQRBand* sumario = AddBand(rbSummary, 24, QStringLiteral("qrbSummary"));
    sumario->AddLabel(QStringLiteral("TOTAL GERAL:"), 0, 3, 160)->Font = FonteRelatorio(10, true);
    Somas(*this, *sumario, "TOTAL_VENDAS", "TOTAL_COMISSAO", 360, 480, false);
}

void TqrComissoes1_Sintetico::Visualizar(const TPedidoRelatorio& Pedido) {
    TqrComissoes1_Sintetico rel;
    Preparar(rel, Pedido);
    ExibirRelatorio(rel);
}
