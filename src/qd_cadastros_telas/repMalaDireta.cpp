#include "repMalaDireta.h"

#include "repListagemCategorias.h"

#include <Dinheiro.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConfigEmpresa.h>
#include <dmEmpresas.h>
#include <ztFunc.h>

#include <cmath>

namespace repMalaDireta_impl {

constexpr qreal Largura = 718;

const char* const ParagrafoPadrao =
    "            Considerando o atraso convidamos V. sa quitar o débito, evitando problemas tais como o não "
    "atendimento, ou mesmo atualizações  que por ventura sejam necessárias, como também até mesmo a inclusão do "
    "débito  para cobrança em cartório, o que certamente não é o que queremos.";

QString Dinheiro(Currency Valor) { return FormatarNumero(2, Valor.ToDouble()); }

TQRLabel* Rotulo(TQRBand& Banda, const QString& Texto, qreal Left, qreal Top, qreal Width = 0, bool Negrito = false) {
    TQRLabel* l = Banda.AddLabel(Texto, Left, Top, Width);
    l->Font = FonteRelatorio(11, Negrito);
    return l;
}

}  // namespace repMalaDireta_impl

TqrMalaDireta::TqrMalaDireta() {
    UsarTransacaoRO(qryTitulos);
    CriarComponentes();
}

TqrMalaDireta::~TqrMalaDireta() { qryTitulos.SetTransaction(nullptr); }

void TqrMalaDireta::CriarComponentes() {
    // The letters print once per item of the strings band, which runs after
    // each row of the report: one row drives them all.
    qryDados.SQL().SetText(QStringLiteral("select 1 as carta from rdb$database"));
    qrlTitulo->Enabled = false;
    CriarCarta();
    CriarTotais();
}

void TqrMalaDireta::CriarCarta() {
    using namespace repMalaDireta_impl;
    QRStringsBand1 = AddStringsBand(QStringLiteral("QRStringsBand1"), 316);
    QRStringsBand1->ForceNewPage = true;
    QRStringsBand1->BeforePrint = [this](TQRBand&, bool&) { QRStringsBand1BeforePrint(); };
    TQRBand& b = *QRStringsBand1;
    qrlData = Rotulo(b, QString(), 0, 4, Largura);
    qrlData->Alignment = Qt::AlignRight;
    Rotulo(b, QString::fromUtf8("Ref.: Débitos em atrasos"), 0, 30, 0, true);
    Rotulo(b, QStringLiteral("Prezado (a) Cliente,"), 0, 56);
    qrlNomeSaudacao = Rotulo(b, QString(), 0, 72, Largura, true);
    const struct {
        const char* Titulo;
        qreal Left, Top, LeftValor, Largura;
        TQRLabel** Valor;
    } endereco[] = {
        {"Nome", 0, 98, 70, 640, &qrlNome},      {"Endereço", 0, 114, 70, 640, &qrlEndereco},
        {"Bairro", 0, 130, 70, 290, &qrlBairro}, {"Cidade", 370, 130, 430, 288, &qrlCidade},
        {"CEP", 0, 146, 70, 90, &qrlCEP},        {"UF :", 170, 146, 210, 30, &qrlUF},
        {"Tel.:", 260, 146, 300, 200, &qrlFone},
    };
    for (const auto& e : endereco) {
        Rotulo(b, QString::fromUtf8(e.Titulo), e.Left, e.Top);
        *e.Valor = Rotulo(b, QString(), e.LeftValor, e.Top, e.Largura);
    }
    Rotulo(b,
           QString::fromUtf8(
               "Até a data de emissão desta carta, não consta em nossos registros o pagamento de seus débitos."),
           0, 172, Largura);
    qrmObservacao = b.AddMemo({QString::fromUtf8(ParagrafoPadrao)}, 0, 192, Largura, 80);
    qrmObservacao->Font = FonteRelatorio(11);
    qrmObservacao->WordWrap = true;
    const struct {
        const char* Titulo;
        qreal Left, Width;
        bool Direita;
        TQRMemo** Coluna;
    } colunas[] = {
        {"Ord", 0, 28, false, &qrmOrdem},
        {"No. Documento", 32, 104, false, &qrmDocumento},
        {"Emissão", 140, 76, false, &qrmEmissao},
        {"Vencimento", 220, 76, false, &qrmVencimento},
        {"Dias Atraso", 300, 76, true, &qrmDiasAtraso},
        {"Valor Nominal", 380, 92, true, &qrmValorNominal},
        {"Juros", 476, 76, true, &qrmJuros},
        {"Multa", 556, 76, true, &qrmMulta},
        {"Total", 636, 82, true, &qrmTotal},
    };
    for (const auto& c : colunas) {
        TQRLabel* titulo = Rotulo(b, QString::fromUtf8(c.Titulo), c.Left, 280, c.Width, true);
        TQRMemo* coluna = b.AddMemo({}, c.Left, 298, c.Width, 16);
        coluna->Font = FonteRelatorio(11);
        coluna->AutoStretch = true;
        if (c.Direita) titulo->Alignment = coluna->Alignment = Qt::AlignRight;
        *c.Coluna = coluna;
    }
}

void TqrMalaDireta::CriarTotais() {
    using namespace repMalaDireta_impl;
    TQRBand& t = *QRStringsBand1->ChildBand();
    t.Height = 170;
    Rotulo(t, QStringLiteral("Totais"), 300, 4, 76, true)->Alignment = Qt::AlignRight;
    const struct {
        qreal Left, Width;
        TQRLabel** Total;
    } totais[] = {
        {380, 92, &qrlTotalNominal}, {476, 76, &qrlTotalJuros}, {556, 76, &qrlTotalMulta}, {636, 82, &qrlTotalGeral}};
    for (const auto& c : totais) {
        *c.Total = Rotulo(t, QString(), c.Left, 4, c.Width, true);
        (*c.Total)->Alignment = Qt::AlignRight;
    }
    Rotulo(t, QStringLiteral("Cordialmente,"), 0, 44);
    qrlNomeEmpresa = Rotulo(t, QString(), 0, 84, Largura, true);
    Rotulo(t, QString::fromUtf8("Departamento de cobrança"), 0, 100);
    Rotulo(t, QStringLiteral("Importante: "), 0, 134, 0, true);
    Rotulo(t, QString::fromUtf8("Caso já tenha efetuado o pagamento queira por gentileza desconsiderar este aviso."),
           96, 134, Largura - 96);
}

void TqrMalaDireta::LimparCarta() {
    for (TQRMemo* m : {qrmOrdem, qrmDocumento, qrmEmissao, qrmVencimento, qrmDiasAtraso, qrmValorNominal, qrmJuros,
                       qrmMulta, qrmTotal})
        m->Lines.clear();
    for (TQRLabel* l : {qrlTotalNominal, qrlTotalJuros, qrlTotalMulta, qrlTotalGeral, qrlNomeEmpresa, qrlData,
                        qrlNomeSaudacao, qrlNome, qrlEndereco, qrlBairro, qrlCidade, qrlCEP, qrlUF, qrlFone})
        l->Caption.clear();
    FTotalNominal = FTotalJuros = FTotalMulta = FTotalGeral = Currency();
}

void TqrMalaDireta::QRStringsBand1BeforePrint() {
    using namespace repMalaDireta_impl;
    qryTitulos.Close();
    qryTitulos.SQL().SetText(
        QStringLiteral("select cr.documento, cr.cliente_id, cr.data_emissao, cr.data_vencto, \n"
                       "cr.valor_nominal, c.anome, c.aendereco, c.nnumero, c.abairro, "
                       "c.acidade, c.auf, \n"
                       "c.acep, c.aendereco2, c.nnumero2, c.abairro2, c.acidade2, c.auf2, "
                       "c.acep2, c.afone \n"
                       "from contasreceber cr \n"
                       "inner join cliente c on (c.acodcliente = cr.cliente_id)\n"
                       "where status = 'A' and data_vencto < :hoje and cliente_id = :cliente_id"));
    qryTitulos.ParamByName(QStringLiteral("cliente_id")).SetAsInteger(QRStringsBand1->Item().toInt());
    // The station's day, the one the days late are counted from.
    qryTitulos.ParamByName(QStringLiteral("hoje")).SetAsDateTime(Date());
    qryTitulos.Open();

    LimparCarta();
    if (EmpresaAtual) {
        qrlNomeEmpresa->Caption = EmpresaAtual->GetRazaoSocial();
        // The station's local date: the letter is dated the day it is printed.
        qrlData->Caption =
            EmpresaAtual->GetCidade() + FormatDateTime(QStringLiteral(", dd  \"de\"  mmmm  \"de\"  yyyy"), Now());
    }
    const QString nome = qryTitulos.FieldByName(QStringLiteral("anome")).AsString();
    qrlNomeSaudacao->Caption = nome;
    qrlNome->Caption = nome;
    PreencherEndereco();
    int ordem = 0;
    for (qryTitulos.First(); !qryTitulos.Eof(); qryTitulos.Next()) AcrescentarTitulo(++ordem);
    qrlTotalNominal->Caption = Dinheiro(FTotalNominal);
    qrlTotalJuros->Caption = Dinheiro(FTotalJuros);
    qrlTotalMulta->Caption = Dinheiro(FTotalMulta);
    qrlTotalGeral->Caption = Dinheiro(FTotalGeral);
}

void TqrMalaDireta::PreencherEndereco() {
    const QString sufixo = TipoEndereco == 1 ? QString() : QStringLiteral("2");
    const auto campo = [this, &sufixo](const char* Nome) {
        return qryTitulos.FieldByName(QString::fromLatin1(Nome) + sufixo).AsString();
    };
    QString endereco = campo("aendereco");
    if (!campo("nnumero").trimmed().isEmpty()) endereco += QStringLiteral(", ") + campo("nnumero");
    qrlEndereco->Caption = endereco;
    qrlBairro->Caption = campo("abairro");
    qrlCidade->Caption = campo("acidade");
    qrlCEP->Caption = campo("acep");
    qrlUF->Caption = campo("auf");
    qrlFone->Caption = qryTitulos.FieldByName(QStringLiteral("afone")).AsString();
}

void TqrMalaDireta::AcrescentarTitulo(int Ordem) {
    using namespace repMalaDireta_impl;
    const TDateTime vencimento = qryTitulos.FieldByName(QStringLiteral("data_vencto")).AsDateTime();
    const int diasAtraso = int(std::floor(Date().Value() - std::floor(vencimento.Value())));
    const Currency nominal = qryTitulos.FieldByName(QStringLiteral("valor_nominal")).AsCurrency();
    Currency juros, multa;
    const double taxaJuros = Config ? Config->GetJurosMora() : 0;
    const double taxaMulta = Config ? Config->GetPercMulta() : 0;
    // The monthly rate spread over 30 days; each amount is cut to the cent
    // once, so the totals are the sums of the amounts printed.
    if (std::fabs(taxaJuros) > 0.0001)
        juros = Proporcao(AplicarPercentual(nominal, double(diasAtraso), taxaJuros, TRegraDinheiro::MeioAcima, 4),
                          Currency(1), Currency(30), TRegraDinheiro::MeioAcima);
    if (std::fabs(taxaMulta) > 0.0001) multa = AplicarPercentual(nominal, taxaMulta, TRegraDinheiro::MeioAcima);
    const Currency total = nominal + juros + multa;
    FTotalGeral += total;
    FTotalNominal += nominal;
    FTotalJuros += juros;
    FTotalMulta += multa;

    qrmOrdem->Lines << FormatFloat(QStringLiteral("00"), Ordem);
    qrmDocumento->Lines << qryTitulos.FieldByName(QStringLiteral("documento")).AsString();
    qrmEmissao->Lines << TextoDataCurta(qryTitulos.FieldByName(QStringLiteral("data_emissao")).Value());
    qrmVencimento->Lines << TextoDataCurta(qryTitulos.FieldByName(QStringLiteral("data_vencto")).Value());
    qrmDiasAtraso->Lines << QString::number(diasAtraso);
    qrmValorNominal->Lines << Dinheiro(nominal);
    qrmJuros->Lines << Dinheiro(juros);
    qrmMulta->Lines << Dinheiro(multa);
    qrmTotal->Lines << Dinheiro(total);
}

void TqrMalaDireta::Visualizar() { VisualizarListagemCadastro(*this); }
