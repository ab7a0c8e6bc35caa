#include "repFaturas.h"

#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmContas.h>
#include <dmEmpresas.h>
#include <repFolhaFormulario.h>
#include <uQD_Proc.h>
#include <ztFunc.h>

namespace repFaturas_impl {

constexpr qreal Largura = 718;
constexpr qreal AlturaLinha = 15;
constexpr int ColunasGrupo = 48;  // characters of one group of a two-per-line list


QString Reais(const TField& Campo) {
    return QStringLiteral("R$ ") + FormatCurr(QStringLiteral("###,###,##0.00"), Campo.AsCurrency());
}

QString Data(const TField& Campo) {
    return Campo.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), Campo.AsDateTime());
}

QString Coluna(const QString& Texto, int Tamanho) { return Texto.left(Tamanho).leftJustified(Tamanho); }

const char* const SqlDados =
    "select distinct f.id id_fatura, f.cliente_id, f.observacao, f.data_emissao data_fatura, f.documento numero_fatura, "
    "f.vr_entrada, c.acodcliente, c.anome, c.abairro, c.auf, c.acidade, c.aendereco, c.nnumero, c.acep, c.afone, "
    "c.acpf, c.acgf, c.acelular, c.acgc, c.atipo, c.arg, c.abairro2, c.auf2, c.acidade2, c.aendereco2, c.nnumero2, "
    "c.acep2, c.aemail, v.aapelido vendedor, sum(n.valor_contabil) as valor_contabil from faturas f inner join cliente "
    "c on (f.cliente_id = c.acodcliente) inner join faturas_items i on (f.id = i.fatura_id) inner join notas n on "
    "(i.nota_id = n.id) left join vendedores v on (f.vendedor_id = v.acodvendedor) where f.id = :fatura_id group by "
    "f.id, f.cliente_id, f.observacao, f.data_emissao, f.documento, f.vr_entrada, c.acodcliente, c.anome, c.abairro, "
    "c.auf, c.acidade, c.aendereco, c.nnumero, c.acep, c.afone, c.acpf, c.acgf, c.acelular, c.acgc, c.atipo, c.arg, "
    "c.abairro2, c.auf2, c.acidade2, c.aendereco2, c.nnumero2, c.acep2, c.aemail, v.aapelido";

}  // namespace repFaturas_impl

using namespace repFaturas_impl;

QStringList TqrFaturas::DuasPorLinha(const QStringList& Itens, int Largura) {
    QStringList linhas;
    for (int i = 0; i < Itens.size(); i += 2)
        linhas << (Coluna(Itens[i], Largura) + QStringLiteral("  ") + (i + 1 < Itens.size() ? Itens[i + 1] : QString()))
                      .trimmed();
    if (linhas.isEmpty()) linhas << QString();
    return linhas;
}

TqrFaturas::TqrFaturas() {
    for (TztIBQuery* q : {&qryDuplicatas, &qryNotas, &qryContasReceber_Items}) UsarTransacaoRO(*q);
    qryDados.SQL().SetText(QLatin1String(SqlDados));
    qryDuplicatas.SQL().SetText(QStringLiteral(
        "SELECT ID, DOCUMENTO, DESDOBRAMENTO, DATA_EMISSAO, DATA_VENCTO, VALOR_NOMINAL, OBSERVACAO, TIPO_DOC FROM "
        "CONTASRECEBER WHERE FATURA_ID = :NUMERO_FAT ORDER BY DOCUMENTO, DATA_VENCTO, DESDOBRAMENTO"));
    qryNotas.SQL().SetText(QStringLiteral(
        "select n.id, n.documento, n.dvenda, n.valor_contabil, coalesce(n.vr_iss, 0) vr_iss, p.numero, n.especie, "
        "i.tipo from notas n inner join faturas_items i on (n.id = i.nota_id) left join pedidos p on (n.pedido_id = "
        "p.id) where i.fatura_id = :numero_fat order by i.tipo, n.dvenda, n.documento"));
    qryContasReceber_Items.SQL().SetText(
        QStringLiteral("select i.*, c.documento, c.valor_nominal, c.data_emissao from faturas_items i left join "
                       "contasreceber c on (i.cr_id = c.id) where (i.fatura_id = :fatura_id) and (i.tipo = 'C')"));
    CriarComponentes();
}

TqrFaturas::~TqrFaturas() {
    for (TztIBQuery* q : {&qryDuplicatas, &qryNotas, &qryContasReceber_Items}) {
        q->Close();
        q->SetTransaction(nullptr);
    }
}

void TqrFaturas::CriarComponentes() {
    DetailBand1 = AddBand(rbDetail, 10, QStringLiteral("DetailBand1"));
    DetailBand1->BeforePrint = [this](TQRBand&, bool&) { PreencherDetalhe(); };
    TQRBand& d = *DetailBand1;
    TFolhaFormulario folha(d, FValores, Largura, AlturaLinha);
    const auto titulo = [&folha](const char* Texto) { folha.Titulo(QString::fromUtf8(Texto)); };
    const auto linha = [&folha](std::initializer_list<TFolhaFormulario::TCampo> Campos) { folha.Linha(Campos); };
    titulo("DADOS DO EMITENTE:");
    linha({{"EMITENTE", "EMITENTE:", 0, 80, 630}});
    linha({{"EMP_ENDERECO", "ENDEREÇO:", 0, 80, 330}, {"EMP_BAIRRO", "BAIRRO:", 420, 480, 238}});
    linha({{"EMP_CIDADE", "CIDADE:", 0, 80, 250}, {"EMP_CEP", "CEP:", 340, 380, 100}, {"EMP_UF", "UF:", 500, 530, 40}});
    linha({{"EMP_CNPJ", "CNPJ:", 0, 80, 160}, {"EMP_IE", "IE:", 260, 290, 150}, {"EMP_FONE", "FONE:", 460, 510, 200}});
    titulo("DADOS DA FATURA:");
    linha({{"NUMERO_FATURA", "NÚMERO DA FATURA:", 0, 150, 120}, {"DATA_FATURA", "DATA DA EMISSÃO:", 300, 440, 100}});
    linha({{"VALOR_FATURA", "VALOR DA FATURA:", 0, 150, 200}});
    linha({{"EXTENSO", "VALOR POR EXTENSO:", 0, 150, 568}});
    FValores.value(QStringLiteral("EXTENSO"))->WordWrap = true;
    folha.Y += AlturaLinha;
    TQRLabel* frase = RotuloFormulario(d,
                             QString::fromUtf8("DEVE(M) ESTA FATURA DE VENDA MERCANTIL COM PAGAMENTO AO EMITENTE, A "
                                               "IMPORTÂNCIA REFERENTE ÀS NOTAS FISCAIS ABAIXO RELACIONADAS"),
                             0, folha.Y, Largura);
    frase->WordWrap = true;
    frase->Height = 2 * AlturaLinha;
    folha.Y += 2 * AlturaLinha;
    titulo("DADOS DO SACADO:");
    linha({{"SACADO", "SACADO:", 0, 80, 630}});
    linha({{"ENDERECO", "ENDEREÇO:", 0, 80, 630}});
    linha({{"BAIRRO", "BAIRRO:", 0, 80, 250}, {"CIDADE", "CIDADE:", 340, 400, 200}});
    linha({{"CEP", "CEP:", 0, 80, 100}, {"UF", "UF:", 200, 230, 40}, {"EMAIL", "", 300, 300, 418}});
    linha({{"CNPJ_CPF", "CNPJ/CPF:", 0, 80, 160}, {"IE_RG", "IE/RG:", 260, 310, 150}});
    linha({{"PRACA", "PRAÇA DE PAGAMENTO:", 0, 160, 300}, {"VENDEDOR", "VENDEDOR:", 470, 550, 168}});
    linha({{"OBSERVACAO", "OBSERVAÇÃO:", 0, 100, 618}});
    linha({{"CREDITO", "CRÉDITO:", 0, 80, 130}, {"ENTRADA", "ENTRADA:", 240, 310, 130},
           {"RESTO", "RESTO À PAGAR:", 460, 570, 148}});
    linha({{"SALDO", "Saldo Disponível", 0, 130, 200}});
    d.Height = folha.Y + 4;

    TQRBand* listas = d.ChildBand();
    listas->Height = 40 * AlturaLinha;
    qrmListas = listas->AddMemo({}, 0, 2, Largura, 40 * AlturaLinha - 4);
    qrmListas->Font = FonteRelatorio(10);
}

void TqrFaturas::qrGenericoBeforePrint(bool& PrintReport) {
    qryDados.Close();
    qryDados.ParamByName(QStringLiteral("fatura_id")).SetAsInteger(FaturaId);
    for (TztIBQuery* q : {&qryDuplicatas, &qryNotas}) {
        q->Close();
        q->ParamByName(QStringLiteral("numero_fat")).SetAsInteger(FaturaId);
        q->Open();
    }
    qryContasReceber_Items.Close();
    qryContasReceber_Items.ParamByName(QStringLiteral("fatura_id")).SetAsInteger(FaturaId);
    qryContasReceber_Items.Open();
    TqrGenHeader::qrGenericoBeforePrint(PrintReport);
}

QString TqrFaturas::EnderecoSacado() {
    return qryDados.FieldByName(QStringLiteral("AENDERECO")).AsString() + QString::fromUtf8("  Nº: ") +
           qryDados.FieldByName(QStringLiteral("NNUMERO")).AsString();
}

void TqrFaturas::PreencherDetalhe() {
    const auto texto = [this](const char* Coluna) { return qryDados.FieldByName(QLatin1String(Coluna)).AsString(); };
    const auto definir = [this](const char* Nome, const QString& Valor) {
        if (TQRLabel* l = FValores.value(QLatin1String(Nome))) l->Caption = Valor;
    };
    TEmpresas empresa;
    if (empresa.FindByKey(CodigoEmpresaAtual())) {
        definir("EMITENTE", empresa.GetRazaoSocial());
        definir("EMP_ENDERECO", empresa.GetEndereco());
        definir("EMP_BAIRRO", empresa.GetBairro());
        definir("EMP_CIDADE", empresa.GetCidade());
        definir("EMP_CEP", empresa.GetCEP());
        definir("EMP_UF", empresa.GetUF());
        definir("EMP_CNPJ", AplicarMascara(QStringLiteral("99.999.999/9999-99;0; "), empresa.GetCGC()));
        definir("EMP_IE", empresa.GetCGF());
        definir("EMP_FONE", empresa.GetFone());
    }
    definir("NUMERO_FATURA", texto("NUMERO_FATURA"));
    definir("DATA_FATURA", Data(qryDados.FieldByName(QStringLiteral("DATA_FATURA"))));
    definir("VALOR_FATURA", ValorFatura);
    definir("EXTENSO", ValorExtenso(MoedasPadrao(),
                                    qryDados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency().ToDouble()));
    definir("SACADO", QString::number(qryDados.FieldByName(QStringLiteral("ACODCLIENTE")).AsInteger()) +
                          QStringLiteral(" - ") + texto("ANOME"));
    definir("ENDERECO", EnderecoSacado());
    definir("BAIRRO", texto("ABAIRRO"));
    definir("CIDADE", texto("ACIDADE"));
    definir("CEP", texto("ACEP"));
    definir("UF", texto("AUF"));
    const bool juridica = texto("ATIPO") == QLatin1String("J");
    definir("CNPJ_CPF", texto(juridica ? "ACGC" : "ACPF"));
    definir("IE_RG", texto(juridica ? "ACGF" : "ARG"));
    definir("PRACA", texto("ACIDADE"));
    definir("VENDEDOR", texto("VENDEDOR"));
    definir("OBSERVACAO", texto("OBSERVACAO"));
    definir("CREDITO", Credito);
    definir("ENTRADA", FormatCurr(QStringLiteral("###,###,##0.00"),
                                  qryDados.FieldByName(QStringLiteral("VR_ENTRADA")).AsCurrency()));
    definir("RESTO", Resto);
    // What the customer may still use: the credit account's balance less
    // what the customer's other open invoices hold.
    Currency saldo;
    const QVariant cliente = qryDados.FieldByName(QStringLiteral("CLIENTE_ID")).Value();
    if (!VarIsNull(cliente)) {
        TztIBQuery q;
        UsarTransacaoRO(q);
        q.SQL().SetText(QStringLiteral("select c.saldo from contas c inner join cliente cl on (cl.conta_credito_id = "
                                       "c.id) where cl.acodcliente = :c"));
        q.ParamByName(QStringLiteral("c")).SetValue(cliente);
        q.Open();
        if (!q.IsEmpty())
            saldo = q.Fields()[0].AsCurrency() - TContas::ObterCreditoUtilizado(int(VarToInt(cliente)), FaturaId);
        q.Close();
        q.SetTransaction(nullptr);
    }
    definir("SALDO", QStringLiteral("R$ ") + FormatCurr(QStringLiteral("###,###,##0.00"), saldo));
    PreencherListas();
}

void TqrFaturas::PreencherListas() {
    QStringList linhas;
    linhas << QString::fromUtf8("DISCRIMINAÇÃO DAS DUPLICATAS:")
           << Coluna(QStringLiteral("NÚMERO      DATA VENCTO TIPO DOC   VALOR"), ColunasGrupo) + QStringLiteral("  ") +
                  QString::fromUtf8("NÚMERO      DATA VENCTO TIPO DOC   VALOR");
    QStringList itens;
    for (qryDuplicatas.First(); !qryDuplicatas.Eof(); qryDuplicatas.Next())
        itens << Coluna(qryDuplicatas.FieldByName(QStringLiteral("DOCUMENTO")).AsString() + QStringLiteral("/") +
                            qryDuplicatas.FieldByName(QStringLiteral("DESDOBRAMENTO")).AsString(),
                        11) +
                     QStringLiteral(" ") + Coluna(Data(qryDuplicatas.FieldByName(QStringLiteral("DATA_VENCTO"))), 11) +
                     QStringLiteral(" ") +
                     Coluna(NomeTipoDocumento(qryDuplicatas.FieldByName(QStringLiteral("TIPO_DOC")).AsString()), 10) +
                     QStringLiteral(" ") + Reais(qryDuplicatas.FieldByName(QStringLiteral("VALOR_NOMINAL")));
    linhas << DuasPorLinha(itens, ColunasGrupo);
    linhas << QString() << ListaNotas() << QString()
           << ListaTitulos(QString::fromUtf8("DISCRIMINAÇÃO DAS CONTAS A RECEBER UTILIZADAS:"));
    qrmListas->Lines = linhas;
}

QStringList TqrFaturas::ListaNotas() {
    QStringList linhas;
    linhas << QString::fromUtf8("DISCRIMINAÇÃO DAS NOTAS:")
           << Coluna(QStringLiteral("PEDIDO NÚMERO      DATA DOC.  VALOR"), ColunasGrupo) + QStringLiteral("  ") +
                  QString::fromUtf8("PEDIDO NÚMERO      DATA DOC.  VALOR");
    QStringList itens;
    for (qryNotas.First(); !qryNotas.Eof(); qryNotas.Next())
        itens << FormatFloat(QStringLiteral("000000"), qryNotas.FieldByName(QStringLiteral("NUMERO")).AsInteger()) +
                     QStringLiteral(" ") +
                     Coluna(qryNotas.FieldByName(QStringLiteral("ESPECIE")).AsString() +
                                qryNotas.FieldByName(QStringLiteral("DOCUMENTO")).AsString(),
                            11) +
                     QStringLiteral(" ") + Coluna(Data(qryNotas.FieldByName(QStringLiteral("DVENDA"))), 10) +
                     QStringLiteral(" ") + Reais(qryNotas.FieldByName(QStringLiteral("VALOR_CONTABIL")));
    linhas << DuasPorLinha(itens, ColunasGrupo);
    return linhas;
}

QStringList TqrFaturas::ListaTitulos(const QString& Cabecalho) {
    QStringList linhas;
    linhas << Cabecalho
           << Coluna(QString::fromUtf8("NÚMERO          DATA DOC.  VALOR"), ColunasGrupo) + QStringLiteral("  ") +
                  QString::fromUtf8("NÚMERO          DATA DOC.  VALOR");
    QStringList itens;
    TztIBQuery& t = qryContasReceber_Items;
    for (t.First(); !t.Eof(); t.Next())
        itens << Coluna(t.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), 15) + QStringLiteral(" ") +
                     Coluna(Data(t.FieldByName(QStringLiteral("DATA_EMISSAO"))), 10) + QStringLiteral(" ") +
                     Reais(t.FieldByName(QStringLiteral("VALOR_NOMINAL")));
    linhas << DuasPorLinha(itens, ColunasGrupo);
    return linhas;
}

TqrFaturasServicos::TqrFaturasServicos() {
    UsarTransacaoRO(qryDuplicatasServicos);
    qryDuplicatas.SQL().SetText(QStringLiteral(
        "SELECT CR.ID, (CR.DOCUMENTO ||'/'|| CR.DESDOBRAMENTO) AS DOCUMENTO, CR.DATA_EMISSAO, CR.DATA_VENCTO, "
        "CR.VALOR_NOMINAL, CR.TIPO_DOC FROM CONTASRECEBER CR WHERE CR.FATURA_ID = :NUMERO_FAT AND CR.ESPECIE = 'N' "
        "ORDER BY CR.DATA_VENCTO"));
    qryDuplicatasServicos.SQL().SetText(QStringLiteral(
        "SELECT CR.ID, (CR.DOCUMENTO ||'/'|| CR.DESDOBRAMENTO) AS DOCUMENTO, CR.DATA_EMISSAO, CR.DATA_VENCTO, "
        "CR.VALOR_NOMINAL, CR.TIPO_DOC FROM CONTASRECEBER CR WHERE CR.FATURA_ID = :NUMERO_FAT AND CR.ESPECIE = 'S' "
        "ORDER BY CR.DATA_VENCTO"));
}

QString TqrFaturasServicos::EnderecoSacado() {
    const char* rua = TipoEndereco == 1 ? "AENDERECO2" : "AENDERECO";
    const char* numero = TipoEndereco == 1 ? "NNUMERO2" : "NNUMERO";
    return qryDados.FieldByName(QLatin1String(rua)).AsString() + QStringLiteral(", ") +
           qryDados.FieldByName(QLatin1String(numero)).AsString();
}

void TqrFaturasServicos::PreencherListas() {
    if (TQRLabel* l = FValores.value(QStringLiteral("EMAIL")))
        l->Caption = QStringLiteral("E-Mail: ") + qryDados.FieldByName(QStringLiteral("AEMAIL")).AsString();
    if (TQRLabel* l = FValores.value(QStringLiteral("SALDO"))) l->Caption.clear();
    const QString mascara = QStringLiteral("###,###,##0.00");
    const auto valor = [&mascara](Currency V) { return FormatCurr(mascara, V).rightJustified(14); };
    QStringList linhas{QStringLiteral("Notas Fiscais da Fatura"),
                       QString::fromUtf8("Nº DOCUMENTO DATA EMISSAO    VALOR PECAS VALOR SERVIÇOS    ISS "
                                         "VR. ISS RET. NA FONTE VR. TOTAL FATURA")};
    Currency pecas, servicos, iss, total;
    for (qryNotas.First(); !qryNotas.Eof(); qryNotas.Next()) {
        const Currency contabil = qryNotas.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency();
        const Currency vrIss = qryNotas.FieldByName(QStringLiteral("VR_ISS")).AsCurrency();
        const bool servico = qryNotas.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("S");
        const Currency p = servico ? Currency() : contabil, s = servico ? contabil : Currency();
        const Currency linhaTotal = servico ? contabil - vrIss : contabil;
        const double perc = servico && contabil > Currency() ? Razao(vrIss, contabil) * 100 : 0;
        linhas << Coluna(qryNotas.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), 12) + QStringLiteral(" ") +
                      Coluna(Data(qryNotas.FieldByName(QStringLiteral("DVENDA"))), 12) + valor(p) + QStringLiteral(" ") +
                      valor(s) + QStringLiteral(" ") + FormatFloat(QStringLiteral("##0.00"), perc).rightJustified(6) +
                      QStringLiteral(" ") + valor(vrIss).rightJustified(21) + QStringLiteral(" ") +
                      valor(linhaTotal).rightJustified(16);
        pecas += p;
        servicos += s;
        iss += vrIss;
        total += linhaTotal;
    }
    linhas << QStringLiteral("TOTAL").leftJustified(25) + valor(pecas) + QStringLiteral(" ") + valor(servicos) +
                  QStringLiteral("        ") + valor(iss).rightJustified(21) + QStringLiteral(" ") +
                  valor(total).rightJustified(16);
    const auto duplicatas = [&](TztIBQuery& Q, const char* Titulo) {
        Q.Close();
        Q.ParamByName(QStringLiteral("numero_fat")).SetAsInteger(FaturaId);
        Q.Open();
        linhas << QString() << QString::fromUtf8(Titulo)
               << QString::fromUtf8("Nº DOCUMENTO DATA EMISSAO DATA VENCTO  VALOR SERVIÇOS");
        for (Q.First(); !Q.Eof(); Q.Next())
            linhas << Coluna(Q.FieldByName(QStringLiteral("DOCUMENTO")).AsString(), 12) + QStringLiteral(" ") +
                          Coluna(Data(Q.FieldByName(QStringLiteral("DATA_EMISSAO"))), 12) + QStringLiteral(" ") +
                          Coluna(Data(Q.FieldByName(QStringLiteral("DATA_VENCTO"))), 12) +
                          valor(Q.FieldByName(QStringLiteral("VALOR_NOMINAL")).AsCurrency());
    };
    duplicatas(qryDuplicatas, "Duplicatas de Peças");
    duplicatas(qryDuplicatasServicos, "Duplicatas de Serviços");
    qrmListas->Lines = linhas;
}
