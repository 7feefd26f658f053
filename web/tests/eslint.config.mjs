// ESLint for what ships of the page (web/start.js, the front end's parts in web/front/)
// and for the page's tests, run by scripts/test-web.sh from web/ before the browsers:
//   tests/node_modules/.bin/eslint --config tests/eslint.config.mjs start.js front tests
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['tests/node_modules/'] },
  js.configs.recommended,
  {
    // The page's scripts, classic ones: the first places the window drawn, the front end
    // hands the engine its Module.
    files: ['start.js', 'front/*.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'script', globals: { ...globals.browser } },
    // The page keeps the catch binding (catch (e)) that browsers before 2018 need.
    rules: { 'no-unused-vars': ['error', { caughtErrors: 'none' }] },
  },
  {
    // The front end's parts, each joined in a function of its own (web/assemble.py): what
    // a part declares is its own, and every part but the one object they share, front,
    // names only what the browser has; a part that takes something from another without
    // going through front is an undefined name here.
    files: ['front/*.js'],
    languageOptions: { globals: { front: 'readonly' } },
  },
  {
    // The tests run in Node, and hand the pages they drive functions that run there.
    files: ['tests/**/*.mjs'],
    languageOptions: { ecmaVersion: 2024, sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
  },
];
