// MathJax's SVG of many TeX lines in one node run, sized at a number of pixels per em.
//   node mathjax_tex_lines.js MATHJAX_FULL_FOLDER PIXELS_PER_EM OUT_DIR < NAME<tab>TEX lines
// Writes OUT_DIR/NAME.svg for each line MathJax draws (all its packages, as tex-reference uses, but
// those that draw an unknown command or an error as red text); a line it refuses is named on stderr.
const fs = require('fs');
const path = require('path');
const js = path.join(process.argv[2], 'js');
const {mathjax} = require(js + '/mathjax.js');
const {TeX} = require(js + '/input/tex.js');
const {SVG} = require(js + '/output/svg.js');
const {liteAdaptor} = require(js + '/adaptors/liteAdaptor.js');
const {RegisterHTMLHandler} = require(js + '/handlers/html.js');
const {AllPackages} = require(js + '/input/tex/AllPackages.js');

const pixelsPerEm = parseFloat(process.argv[3]);
const outDir = process.argv[4];
const adaptor = liteAdaptor();
RegisterHTMLHandler(adaptor);
// An error thrown, not drawn as red text, so that a refused line is told apart.
const packages = AllPackages.filter((name) => name !== 'noundefined' && name !== 'noerrors');
const tex = new TeX({packages, formatError: (jax, error) => { throw error; }});
const document = mathjax.document('', {InputJax: tex, OutputJax: new SVG({fontCache: 'local'})});

// The viewBox counts thousandths of an em: the picture's size follows from it.
function sized(svg) {
  const [, , width, height] = svg.match(/viewBox="([^"]+)"/)[1].split(' ').map(Number);
  const px = (units) => `${(units * pixelsPerEm / 1000).toFixed(1)}px`;
  return svg.replace(/width="[\d.]+ex"/, `width="${px(width)}"`).replace(/height="[\d.]+ex"/, `height="${px(height)}"`);
}

for (const line of fs.readFileSync(0, 'utf8').split('\n')) {
  const tab = line.indexOf('\t');
  if (tab < 0) continue;
  const name = line.slice(0, tab);
  try {
    const svg = adaptor.innerHTML(document.convert(line.slice(tab + 1), {display: true}));
    fs.writeFileSync(path.join(outDir, name + '.svg'), sized(svg));
  } catch (error) {
    process.stderr.write(`${name}: ${error.message}\n`);
  }
}
