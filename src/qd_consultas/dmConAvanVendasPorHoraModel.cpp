#include "dmConAvanVendasPorHoraModel.h"

#include "uConsultasPedidos.h"

#include <uCompras.h>
#include <uConsultasCompras.h>

#include <uAppCore.h>
#include <uVarConst.h>

#include <QMap>

namespace dmConAvanVendasPorHoraModel_impl {

// One count and one sum per weekday of the issue moment.
QString ColunasDosDias() {
    QStringList colunas;
    for (int d = 0; d < 7; ++d) {
        const QString sufixo = TConAvanVendasPorHoraModel::Sufixos[d].toLower();
        colunas << QStringLiteral("count(case when extract(weekday from n.dvenda) = %1 then n.id else null end) "
                                  "qtde_%2")
                       .arg(d)
                       .arg(sufixo)
                << QStringLiteral("sum(case when extract(weekday from n.dvenda) = %1 then n.valor_contabil else 0 "
                                  "end) valor_%2")
                       .arg(d)
                       .arg(sufixo);
    }
    return colunas.join(QStringLiteral(", "));
}

// Codes of people lists ("007"): each bound as a whole number.
QString CondicaoCodigos(TParams& P, const QVariant& Lista, const QString& Coluna, const QString& Prefixo) {
    if (Lista.isNull() || !Lista.isValid()) return {};
    const QStringList codigos = Lista.toStringList();
    if (codigos.isEmpty()) return QStringLiteral("1 = 0");
    QStringList nomes;
    for (int i = 0; i < codigos.size(); ++i) {
        const QString nome = Prefixo + QString::number(i);
        P.CreateParam(ftInteger, nome).SetAsInteger(codigos[i].toInt());
        nomes << u':' + nome;
    }
    return Coluna + QStringLiteral(" in (") + nomes.join(QStringLiteral(", ")) + u')';
}

}  // namespace dmConAvanVendasPorHoraModel_impl

using namespace dmConAvanVendasPorHoraModel_impl;

const QStringList TConAvanVendasPorHoraModel::Sufixos{QStringLiteral("DOM"), QStringLiteral("SEG"),
                                                      QStringLiteral("TER"), QStringLiteral("QUA"),
                                                      QStringLiteral("QUI"), QStringLiteral("SEX"),
                                                      QStringLiteral("SAB")};

TConAvanVendasPorHoraModel::TConAvanVendasPorHoraModel(QObject* Owner) : QObject(Owner) {
    setObjectName(QStringLiteral("ConAvanVendasPorHoraModel"));
    uConsultasPedidos::PrepararResultado(qryDados, dspDados, cdsDados);
    // At most 24 rows: fetched at once.
    cdsDados.SetPacketRecords(-1);
    // The value's average keeps four places: cents divided by six would be cut to cents.
    qryDados.Campos = QStringLiteral("lpad(extract(hour from n.dvenda), 2, '0') || ':00' hora, ") + ColunasDosDias() +
                      QStringLiteral(", count(n.id) / cast(:dias_uteis as integer) qtde_media, "
                                     "cast(sum(n.valor_contabil) as numeric(18, 4)) / cast(:dias_uteis as integer) valor_media, "
                                     "count(n.id) qtde_total, sum(n.valor_contabil) valor_total");
    qryDados.Tabelas = QStringLiteral("notas n left join tipos_nota tn on (n.tipo_nota_id = tn.id) "
                                      "left join pedidos pv on (n.pedido_id = pv.id)");
    qryDados.Agrupamento = QStringLiteral("1");
    qryDados.Ordem = QStringLiteral("1");
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
}

TConAvanVendasPorHoraModel::~TConAvanVendasPorHoraModel() { cdsDados.Close(); }

void TConAvanVendasPorHoraModel::LimparFiltros() {
    Periodo.reset();
    ClienteID = 0;
    Vendedores = Corretores = Entregadores = Fretes = IndPres = TiposEntrega = TiposPedido = QVariant();
}

void TConAvanVendasPorHoraModel::MontarSQL() {
    qryDados.Condicoes.Clear();
    TParams& p = cdsDados.Params();
    p.Clear();
    const auto condicao = [this](const QString& C) {
        if (!C.isEmpty()) qryDados.Condicoes.Add(C);
    };
    // An outbound note kept without a type (a CF-e, a coupon) is a sale too:
    // dropped, the hours miss it against the sales reports of the same days.
    condicao(QStringLiteral("(tn.atipo = '%1' or n.tipo_nota_id is null and n.tipo = 'S') and n.astatus in ('%2', '%3')")
                 .arg(TTiposDocFiscal::Venda(), TStatusDocFiscal::Regular(), TStatusDocFiscal::RegularExtemporaneo()));
    condicao(QStringLiteral("n.acodempresa = :empresa"));
    p.CreateParam(ftString, QStringLiteral("empresa")).SetAsString(uCompras::CodigoEmpresa());
    if (!Periodo) throw uAppCore::EValidationError(uCompras::Tx("Informe um período válido e tente novamente"));
    condicao(CondicaoPeriodo(p, *Periodo, QStringLiteral("n.dvenda"), QStringLiteral("dt")));
    p.CreateParam(ftInteger, QStringLiteral("dias_uteis")).SetAsInteger(DiasUteis);
    if (ClienteID > 0) {
        condicao(QStringLiteral("n.acodcliente = :cliente"));
        p.CreateParam(ftInteger, QStringLiteral("cliente")).SetAsInteger(ClienteID);
    }
    condicao(CondicaoCodigos(p, Vendedores, QStringLiteral("n.acodvendedor"), QStringLiteral("vendedor")));
    condicao(CondicaoCodigos(p, Corretores, QStringLiteral("n.acodcorretor"), QStringLiteral("corretor")));
    condicao(CondicaoCodigos(p, Entregadores, QStringLiteral("n.acodentregador"), QStringLiteral("entregador")));
    condicao(CondicaoLetras(p, Fretes, QStringLiteral("n.frete"), QStringLiteral("frete")));
    condicao(CondicaoLetras(p, IndPres, QStringLiteral("n.ind_pres"), QStringLiteral("ind_pres")));
    condicao(CondicaoLetras(p, TiposEntrega, QStringLiteral("pv.tipo_entrega"), QStringLiteral("tipo_entrega")));
    condicao(CondicaoLetras(p, TiposPedido, QStringLiteral("pv.tipo"), QStringLiteral("tipo_pedido")));
    qryDados.MontarSQL();
}

bool TConAvanVendasPorHoraModel::Pesquisar() {
    MontarSQL();
    cdsDados.Close();
    cdsDados.Open();
    return !cdsDados.IsEmpty();
}

void TConAvanVendasPorHoraModel::cdsDadosAfterOpen(TDataSet& D) {
    TFields& campos = D.Fields();
    for (int i = 0; i < campos.Count(); ++i) {
        TField& f = campos[i];
        const QString nome = f.FieldName().toUpper();
        if (nome.startsWith(QStringLiteral("QTDE_")))
            f.SetDisplayFormat(QStringLiteral("0.###"));
        else if (nome.startsWith(QStringLiteral("VALOR_")))
            f.SetDisplayFormat(QStringLiteral(",0.00"));
    }
}

std::vector<TConAvanVendasPorHoraModel::TBarra> TConAvanVendasPorHoraModel::BarrasDoDia(const QString& Sufixo) {
    std::vector<TBarra> barras;
    if (!cdsDados.Active() || cdsDados.IsEmpty()) return barras;
    TClientDataSet cursor;
    cursor.CloneCursor(cdsDados, true);
    QMap<int, TBarra> porHora;
    const QString valor = QStringLiteral("VALOR_") + Sufixo.toUpper(), qtde = QStringLiteral("QTDE_") + Sufixo.toUpper();
    for (cursor.First(); !cursor.Eof(); cursor.Next()) {
        const int hora = cursor.FieldByName(QStringLiteral("HORA")).AsString().left(2).toInt();
        TBarra& b = porHora[hora];
        b.Valor += cursor.FieldByName(valor).AsCurrency();
        b.Qtde += cursor.FieldByName(qtde).AsFloat();
    }
    cursor.Close();
    for (int h = porHora.firstKey(); h <= porHora.lastKey(); ++h) {
        TBarra b = porHora.value(h);
        b.Hora = QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
        barras.push_back(b);
    }
    return barras;
}

QString TConAvanVendasPorHoraModel::ObterNomeCliente(int Codigo) {
    return uConsultasPedidos::NomeDoCodigo("select anome from cliente where acodcliente = :codigo", "anome", Codigo);
}
