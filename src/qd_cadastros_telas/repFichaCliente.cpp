#include "repFichaCliente.h"

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmBancos.h>
#include <uEmpresaAtual.h>
#include <uUtilidadesImpressao.h>
#include <uVarConst.h>
#include <ztFunc.h>

#include <QApplication>

namespace repFichaCliente_impl {

constexpr qreal Largura = 718;
constexpr qreal AlturaLinha = 16;

TQRLabel* Rotulo(TQRBand& Banda, const QString& Texto, qreal Left, qreal Top, qreal Width = 0, bool Negrito = false) {
    TQRLabel* l = Banda.AddLabel(Texto, Left, Top, Width);
    l->Font = FonteRelatorio(11, Negrito);
    return l;
}

QString Valor(const TField& Campo, const char* Mascara) {
    return FormatCurr(QString::fromLatin1(Mascara), Campo.AsCurrency());
}

QString DataCurta(const TField& Campo) {
    return Campo.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yy"), Campo.AsDateTime());
}

QString Traduzir(const QString& Codigo, std::initializer_list<std::pair<const char*, const char*>> Textos) {
    for (const auto& [codigo, texto] : Textos)
        if (Codigo == QLatin1String(codigo)) return QString::fromUtf8(texto);
    return Codigo;
}

// The statuses of a note that counts as a sale, as the statements write them.
QString StatusRegulares() {
    return QStringLiteral("('") + TStatusDocFiscal::Regular() + QStringLiteral("','") +
           TStatusDocFiscal::RegularExtemporaneo() + QStringLiteral("')");
}

}  // namespace repFichaCliente_impl

void PreencherMesesFicha(TDataSet& Meses, int Quantidade, QStringList& Rotulos, QStringList& Valores) {
    static const char* const Nomes[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                        "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    // The first line is the newest month with rows, else this month.
    Word ano = 0, mes = 0, dia = 0;
    DecodeDate(Date(), ano, mes, dia);
    if (!Meses.IsEmpty()) {
        ano = Word(Meses.FieldByName(QStringLiteral("ANO")).AsInteger());
        mes = Word(Meses.FieldByName(QStringLiteral("MES")).AsInteger());
    }
    for (int linha = 0; linha < Quantidade; ++linha) {
        Rotulos << Format(QStringLiteral("%s/%.2d"), {QString::fromLatin1(Nomes[mes - 1]), int(ano % 100)});
        if (!Meses.Eof() && Meses.FieldByName(QStringLiteral("ANO")).AsInteger() == ano &&
            Meses.FieldByName(QStringLiteral("MES")).AsInteger() == mes) {
            Valores << FormatCurr(QStringLiteral("###,##0.00"), Meses.FieldByName(QStringLiteral("VALOR")).AsCurrency());
            Meses.Next();
        } else {
            Valores << QStringLiteral("0,00");
        }
        if (--mes == 0) {
            mes = 12;
            --ano;
        }
    }
}

TCadastroFicha CriarCadastroFicha(TqrGenHeader& Relatorio, const QString& Titulo,
                                  std::initializer_list<TCampoFicha> Campos, qreal Altura, const QString& RotuloCPF,
                                  const QString& RotuloRG, QList<QPair<QString, TQRLabel*>>& Valores) {
    using namespace repFichaCliente_impl;
    TQRBand* cabecalho = Relatorio.AddBand(rbColumnHeader, 22, QStringLiteral("ColumnHeaderBand1"));
    Rotulo(*cabecalho, Titulo, 0, 3, Largura, true)->Alignment = Qt::AlignHCenter;
    cabecalho->AddShape(qrsHorLine, 0, 20, Largura, 1);
    TCadastroFicha c;
    c.Detalhe = Relatorio.AddBand(rbDetail, Altura, QStringLiteral("DetailBand1"));
    TQRBand& d = *c.Detalhe;
    for (const TCampoFicha& f : Campos) {
        Rotulo(d, QString::fromUtf8(f.Rotulo), f.Left, 2 + f.Linha * AlturaLinha, 0, true);
        Valores << qMakePair(QString::fromLatin1(f.Coluna),
                             Rotulo(d, QString(), f.LeftValor, 2 + f.Linha * AlturaLinha, f.Largura));
    }
    c.RotuloCPF = Rotulo(d, RotuloCPF, 0, 2 + 2 * AlturaLinha, 0, true);
    Valores << qMakePair(QStringLiteral("CPF_CNPJ"), Rotulo(d, QString(), 60, 2 + 2 * AlturaLinha, 200));
    c.RotuloRG = Rotulo(d, RotuloRG, 280, 2 + 2 * AlturaLinha, 0, true);
    Valores << qMakePair(QStringLiteral("RG_CGF"), Rotulo(d, QString(), 330, 2 + 2 * AlturaLinha, 200));
    return c;
}

TQRBand* CriarResumoFicha(TQRBand& Detalhe, const QString& Titulo) {
    using namespace repFichaCliente_impl;
    TQRBand* resumo = Detalhe.ChildBand();
    resumo->Height = 26;
    resumo->AddShape(qrsHorLine, 0, 2, Largura, 1);
    Rotulo(*resumo, Titulo, 0, 6, Largura, true)->Alignment = Qt::AlignHCenter;
    return resumo;
}

void RotularDocumentosFicha(TDataSet& Dados, const TCadastroFicha& Cadastro) {
    const bool pessoa = Dados.FieldByName(QStringLiteral("ATIPO")).AsString() == u"F";
    Cadastro.RotuloCPF->Caption = pessoa ? QStringLiteral("CPF:") : QStringLiteral("CNPJ:");
    Cadastro.RotuloRG->Caption = pessoa ? QStringLiteral("RG:") : QStringLiteral("CGF:");
}

void PreencherCampoFicha(TDataSet& Dados, const QString& Coluna, TQRLabel& Valor) {
    const auto texto = [&Dados](const char* Nome) { return Dados.FieldByName(QLatin1String(Nome)).AsString(); };
    const bool pessoa = texto("ATIPO") == u"F";
    if (Coluna == u"RG_CGF") {
        Valor.Caption = texto(pessoa ? "ARG" : "ACGF");
    } else if (Coluna == u"ATIPO") {
        Valor.Caption = pessoa ? QStringLiteral("Física") : QStringLiteral("Jurídica");
    } else if (Coluna == u"ACEP") {
        const QString cep = texto("ACEP");
        Valor.Caption = cep.trimmed().isEmpty() ? QString() : AplicarMascara(QStringLiteral("#####-###;0; "), cep);
    } else if (Coluna == u"ACODBANCO") {
        Valor.Caption = DescricaoBancoFicha(texto("ACODBANCO"));
    } else {
        Valor.Caption = Dados.FieldByName(Coluna).AsString().simplified();
    }
}

QString DescricaoBancoFicha(const QString& Codigo) {
    if (Codigo.trimmed().isEmpty()) return QString();
    TBancos bancos;
    if (!bancos.FindByKey(Codigo.trimmed())) return Codigo;
    return Codigo + QStringLiteral(" - ") + bancos.GetDescricao();
}

TqrFichaCliente::TqrFichaCliente() {
    for (TztIBQuery* q : {&qryCompras, &qryPagosEmDia, &qryPagosAtraso, &qryAVencer, &qryFormasPgto, &qryMeses})
        UsarTransacaoRO(*q);
    CriarComponentes();
}

TqrFichaCliente::~TqrFichaCliente() {
    for (TztIBQuery* q : {&qryCompras, &qryPagosEmDia, &qryPagosAtraso, &qryAVencer, &qryFormasPgto, &qryMeses}) {
        q->Close();
        q->SetTransaction(nullptr);
    }
}

QString TqrFichaCliente::SqlFormasPgto() {
    using namespace repFichaCliente_impl;
    return QStringList{QStringLiteral("select fp.descricao, sum(valor_contabil) as total from formas_pgto fp"),
                       QStringLiteral("  inner join notas_pgtos np on (np.pgto_id = fp.codigo)"),
                       QStringLiteral("  inner join notas n on (n.id = np.nota_id)"),
                       QStringLiteral("  inner join tipos_nota t on (n.tipo_nota_id = t.id)"),
                       QStringLiteral("where (np.pgto_id <> '80') and (acodcliente = :acodcliente) and (t.atipo = "
                                      "'01') and n.acodempresa = :acodempresa and n.astatus in ") +
                           StatusRegulares(),
                       QStringLiteral("  and np.valor > 0"),
                       QStringLiteral("group by descricao")}
        .join(u'\n');
}

QString TqrFichaCliente::SqlMeses() {
    using namespace repFichaCliente_impl;
    return QStringList{
        QStringLiteral("select v.ano, v.mes, count(*) as qtd, sum(v.valor) as valor"),
        QStringLiteral("from (select acodcliente, extract(year from n.dvenda) ano, extract(month from n.dvenda) mes, "
                       "n.dvenda data, n.valor_contabil valor"),
        QStringLiteral("  from notas n inner join tipos_nota t on (n.tipo_nota_id = t.id)"),
        QStringLiteral("  where t.atipo = '01' and n.acodempresa = :acodempresa and n.astatus in ") + StatusRegulares() +
            QStringLiteral(") v"),
        QStringLiteral("where v.acodcliente = :acodcliente and"),
        QStringLiteral("v.data between :dt_ini and :dt_fin"),
        QStringLiteral("group by v.ano, v.mes"),
        QStringLiteral("order by v.ano desc, v.mes desc")}
        .join(u'\n');
}

void TqrFichaCliente::CriarComponentes() {
    using namespace repFichaCliente_impl;
    const QString regulares = StatusRegulares();
    qryCompras.SQL().SetText(QStringLiteral("select max(n.valor_contabil) as maior, min(n.valor_contabil) as menor, "
                                            "avg(n.valor_contabil) as media, sum(n.valor_contabil) as total\n"
                                            "from notas n inner join tipos_nota t on (n.tipo_nota_id = t.id)\n"
                                            "where n.acodcliente = :acodcliente and t.atipo = '01' and n.acodempresa = :acodempresa "
                                            "and n.astatus in ") +
                             regulares);
    const QString titulos = QStringLiteral(
        "select count(*) as qtd, sum(%1) as valor from contasreceber\n"
        "where cliente_id = :acodcliente and acodempresa = :acodempresa and %2");
    qryPagosEmDia.SQL().SetText(
        titulos.arg(QStringLiteral("valor_pago"), QStringLiteral("status = 'B' and data_vencto >= data_pgto")));
    qryPagosAtraso.SQL().SetText(
        titulos.arg(QStringLiteral("valor_pago"), QStringLiteral("status = 'B' and data_vencto < data_pgto")));
    qryAVencer.SQL().SetText(
        titulos.arg(QStringLiteral("valor_nominal"), QStringLiteral("status = 'A' and data_vencto >= :hoje")));
    qryMeses.SQL().SetText(SqlMeses());
    CriarCadastro();
    CriarHistorico();
}

void TqrFichaCliente::CriarCadastro() {
    using namespace repFichaCliente_impl;
    FCadastro = CriarCadastroFicha(*this, QStringLiteral("DADOS CADASTRAIS DO CLIENTE"),
                                   {
                                       {"Código:", "ACODCLIENTE", 0, 0, 60, 60},
                                       {"Nome/Razão Social:", "ANOME", 130, 0, 280, 438},
                                       {"Nome Fantasia:", "AAPELIDO", 0, 1, 120, 230},
                                       {"Tipo:", "ATIPO", 360, 1, 400, 90},
                                       {"Data Cadastro:", "DCADASTRO", 500, 1, 610, 80},
                                       {"Classe:", "CLASSE_ABC", 0, 3, 60, 200},
                                       {"Tipo de Cadastro:", "TIPO_CADASTRO", 280, 3, 420, 120},
                                       {"Endereço:", "AENDERECO", 0, 4, 80, 330},
                                       {"Nº:", "NNUMERO", 420, 4, 450, 60},
                                       {"CEP:", "ACEP", 580, 4, 620, 98},
                                       {"Bairro:", "ABAIRRO", 0, 5, 60, 290},
                                       {"Município:", "ACIDADE", 360, 5, 450, 200},
                                       {"UF:", "AUF", 660, 5, 690, 28},
                                       {"Fone:", "AFONE", 0, 6, 50, 160},
                                       {"Fax:", "AFAX", 240, 6, 280, 160},
                                       {"Celular:", "ACELULAR", 480, 6, 550, 168},
                                       {"Data Nascimento:", "DNASCIMENTO", 0, 7, 130, 70},
                                       {"e-mail:", "AEMAIL", 240, 7, 300, 418},
                                       {"Site web:", "ASITE", 0, 8, 80, 330},
                                       {"Nome Mãe:", "ANOMEMAE", 420, 8, 500, 218},
                                       {"Referências:", "AREFERENCIAS", 0, 9, 100, 618},
                                       {"Banco:", "ACODBANCO", 0, 10, 60, 240},
                                       {"Agência:", "AAGENCIA", 310, 10, 380, 70},
                                       {"Conta:", "ACONTA", 460, 10, 510, 100},
                                       {"Rendimentos:", "NRENDIMENTOS", 0, 11, 110, 140},
                                       {"Contato:", "ACONTATO", 260, 11, 330, 170},
                                       {"Cargo:", "ACARGO", 520, 11, 570, 148},
                                       {"Contribuinte do ICMS?", "IND_IE", 0, 12, 180, 170},
                                       {"Contribuinte do IPI?", "CONTRIBUINTE_IPI", 400, 12, 570, 60},
                                   },
                                   12 * AlturaLinha + 8, QStringLiteral("CPF:"), QStringLiteral("RG:"), FCampos);
    DetailBand1 = FCadastro.Detalhe;
    DetailBand1->BeforePrint = [this](TQRBand&, bool&) { DetailBand1BeforePrint(); };
    DetailBand1->Height = 2 + 13 * AlturaLinha + 4;
}

void TqrFichaCliente::CriarHistorico() {
    using namespace repFichaCliente_impl;
    TQRBand* resumo = CriarResumoFicha(*DetailBand1, QStringLiteral("RESUMO DO HISTORICO DO CLIENTE"));

    ChildHistorico = resumo->ChildBand();
    ChildHistorico->BeforePrint = [this](TQRBand&, bool&) { ChildHistoricoBeforePrint(); };
    TQRBand& h = *ChildHistorico;
    Rotulo(h, QStringLiteral("HISTÓRICO DE COMPRAS"), 0, 4, 230, true);
    Rotulo(h, QStringLiteral("(Valores em reais)"), 0, 20, 230);
    const char* const compras[] = {"Ultima compra", "Maior compra", "Menor compra", "Média de compras",
                                   "Total de compras"};
    qreal y = 40;
    for (const char* c : compras) {
        Rotulo(h, QString::fromUtf8(c), 0, y, 130);
        TQRLabel* valor = Rotulo(h, QString(), 130, y, 100);
        valor->Alignment = Qt::AlignRight;
        FCompras << valor;
        y += AlturaLinha;
    }
    // The last purchase's date beside its value.
    FCompras.prepend(Rotulo(h, QString(), 236, 40, 64));
    y += 6;
    qrmMeses = h.AddMemo({}, 0, y, 100, 12 * AlturaLinha);
    qrmMeses->Font = FonteRelatorio(11);
    qrmValoresMeses = h.AddMemo({}, 130, y, 100, 12 * AlturaLinha);
    qrmValoresMeses->Font = FonteRelatorio(11);
    qrmValoresMeses->Alignment = Qt::AlignRight;

    Rotulo(h, QStringLiteral("HISTÓRICO FINANCEIRO"), 330, 4, 230, true);
    Rotulo(h, QStringLiteral("(Valores em reais)"), 330, 20, 230);
    const char* const financeiro[] = {"Pagos em dia", "Pagos com atraso", "Titulos a vencer"};
    qreal yf = 40;
    for (const char* c : financeiro) {
        Rotulo(h, QString::fromUtf8(c), 330, yf, 130);
        TQRLabel* qtd = Rotulo(h, QString(), 460, yf, 40);
        qtd->Alignment = Qt::AlignRight;
        TQRLabel* valor = Rotulo(h, QString(), 510, yf, 110);
        valor->Alignment = Qt::AlignRight;
        FFinanceiro << qtd << valor;
        yf += AlturaLinha;
    }
    Rotulo(h, QStringLiteral("FORMAS DE PGTO"), 330, yf + 10, 210, true);
    qrmFormasPgto = h.AddMemo({}, 330, yf + 28, Largura - 330, 6 * AlturaLinha);
    qrmFormasPgto->Font = FonteRelatorio(11);
    // The pie of the same rows under both columns: the whole width leaves
    // the slices' labels room beside it.
    TChartDescription pizza;
    pizza.Title = QStringLiteral("Compras por Forma de Pagamentos");
    pizza.LegendVisible = false;
    const qreal topoPizza = qMax(y + 12 * AlturaLinha, yf + 28 + 6 * AlturaLinha) + 8;
    qrcFormasPgto = h.AddChart(pizza, 0, topoPizza, Largura, 300);
    h.Height = topoPizza + 300 + 8;
}

void TqrFichaCliente::qrGenericoBeforePrint(bool& PrintReport) {
    const auto abrir = [this](TztIBQuery& Query) {
        Query.Close();
        Query.ParamByName(QStringLiteral("acodcliente")).SetAsInteger(CodCliente);
        // The sheet shows what the customer bought from and owes to this
        // company; the branch prints its own.
        Query.ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
        Query.Open();
    };
    // Today is the one the twelve months count back from, not the server's.
    qryAVencer.ParamByName(QStringLiteral("hoje")).SetAsDate(Date());
    for (TztIBQuery* q : {&qryPagosEmDia, &qryPagosAtraso, &qryAVencer, &qryCompras}) abrir(*q);
    qryDados.Close();
    qryDados.SQL().SetText(QStringLiteral("select * from cliente where acodcliente = :acodcliente"));
    qryDados.ParamByName(QStringLiteral("acodcliente")).SetAsInteger(CodCliente);
    qryFormasPgto.Close();
    qryFormasPgto.SQL().SetText(SqlFormasPgto());
    abrir(qryFormasPgto);
    QStringList formas;
    Currency soma;
    for (qryFormasPgto.First(); !qryFormasPgto.Eof(); qryFormasPgto.Next()) {
        const TField& total = qryFormasPgto.FieldByName(QStringLiteral("TOTAL"));
        formas << qryFormasPgto.FieldByName(QStringLiteral("DESCRICAO")).AsString() + QStringLiteral("      ") +
                      repFichaCliente_impl::Valor(total, "###,##0.00");
        soma += total.AsCurrency();
    }
    qrmFormasPgto->Lines = formas;
    // A slice's value is its share of the sum, so it is labelled with it.
    qrcFormasPgto->Chart.Series.clear();
    TChartSeries& fatias = qrcFormasPgto->Chart.AddSeries(skPie, QStringLiteral("Formas de pagamento"));
    fatias.ValueFormat = QStringLiteral("0.0'%'");
    for (qryFormasPgto.First(); !qryFormasPgto.Eof() && soma > Currency(); qryFormasPgto.Next())
        fatias.Add(qryFormasPgto.FieldByName(QStringLiteral("TOTAL")).AsCurrency().ToDouble() * 100 / soma.ToDouble(),
                   qryFormasPgto.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

void TqrFichaCliente::DetailBand1BeforePrint() {
    using namespace repFichaCliente_impl;
    const auto texto = [this](const char* Coluna) { return qryDados.FieldByName(QLatin1String(Coluna)).AsString(); };
    const bool pessoa = texto("ATIPO") == u"F";
    RotularDocumentosFicha(qryDados, FCadastro);
    for (const auto& [coluna, valor] : FCampos) {
        if (coluna == u"CPF_CNPJ") {
            valor->Caption = texto(pessoa ? "ACPF" : "ACGC");
        } else if (coluna == u"ACODCLIENTE") {
            valor->Caption = FormatFloat(QStringLiteral("00000"), qryDados.FieldByName(coluna).AsInteger());
        } else if (coluna == u"DCADASTRO" || coluna == u"DNASCIMENTO") {
            valor->Caption = DataCurta(qryDados.FieldByName(coluna));
        } else if (coluna == u"CLASSE_ABC") {
            valor->Caption =
                Traduzir(texto("CLASSE_ABC"),
                         {{"A", "Cliente Especial"}, {"B", "Cliente Médio Porte"}, {"C", "Cliente Normal"}});
        } else if (coluna == u"TIPO_CADASTRO") {
            valor->Caption = Traduzir(texto("TIPO_CADASTRO"), {{"N", "Normal"}, {"C", "Convênio"}, {"Q", "Cheque"}});
        } else if (coluna == u"NRENDIMENTOS") {
            valor->Caption = Valor(qryDados.FieldByName(coluna), "R$ ###,##0.00");
        } else if (coluna == u"IND_IE") {
            valor->Caption = Traduzir(
                texto("IND_IE"), {{"1", "1. Contribuinte"}, {"2", "2. Contrib. Isento"}, {"9", "9. Não Contribuinte"}});
        } else {
            PreencherCampoFicha(qryDados, coluna, *valor);
        }
    }
}

void TqrFichaCliente::ChildHistoricoBeforePrint() {
    using namespace repFichaCliente_impl;
    const char* const colunas[] = {"MAIOR", "MENOR", "MEDIA", "TOTAL"};
    FCompras[0]->Caption = DataCurta(qryDados.FieldByName(QStringLiteral("DDATAULTIMACOMPRA")));
    FCompras[1]->Caption = Valor(qryDados.FieldByName(QStringLiteral("NVALORULTCOMPRA")), "###,##0.00");
    for (int i = 0; i < 4; ++i)
        FCompras[i + 2]->Caption = Valor(qryCompras.FieldByName(QLatin1String(colunas[i])), "###,##0.00");
    TztIBQuery* financeiro[] = {&qryPagosEmDia, &qryPagosAtraso, &qryAVencer};
    for (int i = 0; i < 3; ++i) {
        FFinanceiro[2 * i]->Caption = financeiro[i]->FieldByName(QStringLiteral("QTD")).AsString();
        FFinanceiro[2 * i + 1]->Caption = Valor(financeiro[i]->FieldByName(QStringLiteral("VALOR")), "#,###,##0.00");
    }

    qryMeses.Close();
    qryMeses.ParamByName(QStringLiteral("acodcliente")).SetAsInteger(CodCliente);
    qryMeses.ParamByName(QStringLiteral("acodempresa")).SetAsString(DadosEmpresaAtual().Codigo);
    qryMeses.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(StartOfTheDay(IncMonth(Date(), -11)));
    qryMeses.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(EndOfTheDay(Date()));
    qryMeses.Open();
    QStringList meses, valores;
    PreencherMesesFicha(qryMeses, 12, meses, valores);
    qrmMeses->Lines = meses;
    qrmValoresMeses->Lines = valores;
    qryMeses.Close();
}

void TqrFichaCliente::Imprimir(int CodCliente) {
    auto relatorio = std::make_unique<TqrFichaCliente>();
    relatorio->SetTitulo(QStringLiteral("FICHA DO CLIENTE"));
    ConfigurarImpressoraRelatorio(*relatorio, QString());
    relatorio->CodCliente = CodCliente;
    relatorio->PreviewModal();
    relatorio.reset();
    QApplication::processEvents();
}
